#pragma once

// The server choice: on the left the recent entry (the servers where this device has a character,
// the last one first) and then the groups of ServiceNumLimit servers, newest first; on the right
// the chosen group's servers, newest first. Another server logs in there, stops the request queue
// and asks for a restart: every way out of that dialog quits. Opened with [the server list reply
// as std::shared_ptr<ProtoBuf::S2CGetServerData>].

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace ProtoBuf
{
class S2CGetServerData;
class ServerData;
class UserServerInfo;
}  // namespace ProtoBuf

namespace Ostrand::UI
{

struct ServerTypeComps
{
    Platform::RectTransform* mGameObject = nullptr;
    UIButtonSuper* mBtnSelect = nullptr;
    Platform::RectTransform* mTransSelected = nullptr;
    Platform::Text* mTmpTypeName = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mBtnSelect", mBtnSelect);
        v.Field("mTransSelected", mTransSelected);
        v.Field("mTmpTypeName", mTmpTypeName);
    }
};

struct ServerInfoComps
{
    Platform::RectTransform* mGameObject = nullptr;
    UIButtonSuper* mBtnSelect = nullptr;
    Platform::RectTransform* mTransCur = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpNoRole = nullptr;
    Platform::Text* mTmpPower = nullptr;
    Platform::RectTransform* mTransTagNew = nullptr;
    Platform::RectTransform* mTransTagFull = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mBtnSelect", mBtnSelect);
        v.Field("mTransCur", mTransCur);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpNoRole", mTmpNoRole);
        v.Field("mTmpPower", mTmpPower);
        v.Field("mTransTagNew", mTransTagNew);
        v.Field("mTransTagFull", mTransTagFull);
    }
};

struct UIServerChooseComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::LoopScrollRect* mLVSRectServerTypes = nullptr;
    Platform::LoopScrollRect* mLVSRectServersInfos = nullptr;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mLVSRectServerTypes", mLVSRectServerTypes);
        v.Field("mLVSRectServersInfos", mLVSRectServersInfos);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIServerChoose final : public Platform::UIWindowOf<UIServerChooseComps>
{
public:
    OSTRAND_WINDOW_ROW(UIServerChoose)

    static constexpr const char* TypeCellPath = "Assets/Res/Prefabs/UI/UIServerChoose/ItemServerType_Types_0.prefab";
    static constexpr const char* InfoCellPath = "Assets/Res/Prefabs/UI/UIServerChoose/ItemServerInfo_Infos_0.prefab";
    static constexpr int TypePoolMax = 12;
    static constexpr int InfoPoolMax = 10;
    static constexpr const char* RecentName = "最近登录";
    static constexpr const char* GroupNameFormat = "{0}-{1}";
    static constexpr const char* ServerNameFormat = "{0}服";
    static constexpr int CurrentServerTextId = 594030;
    static constexpr int SwitchTitleId = 594031;
    static constexpr int SwitchTipsId = 594032;
    static constexpr int RestartTitleId = 594033;
    static constexpr int RestartTipsId = 594034;

    // What one server cell shows.
    struct ServerCell
    {
        int ServerId = 0;
        bool IsFull = false;
        std::string Power;  // empty: no character there
    };

    class ServerTypeLoopRectSource final : public Platform::ILoopScrollPrefabSource,
                                           public Platform::ILoopScrollDataSource
    {
    public:
        explicit ServerTypeLoopRectSource(UIServerChoose& window) : m_Window(window) {}
        Platform::Transform* GetObject(int index) override;
        void ReturnObject(Platform::Transform& cell) override;
        void ProvideData(Platform::Transform& cell, int idx) override;

        std::shared_ptr<const ProtoBuf::S2CGetServerData> serverDatas;
        std::function<void(int)> onSelected;
        int selectedSetIndex = -1;
        // Which pooled cell shows which group, both ways, to clear the previous mark.
        std::map<Platform::Transform*, int> cellGroups;
        std::map<int, Platform::Transform*> groupCells;

    private:
        UIServerChoose& m_Window;
    };

    class ServerInfoLoopRectSource final : public Platform::ILoopScrollPrefabSource,
                                           public Platform::ILoopScrollDataSource
    {
    public:
        explicit ServerInfoLoopRectSource(UIServerChoose& window) : m_Window(window) {}
        Platform::Transform* GetObject(int index) override;
        void ReturnObject(Platform::Transform& cell) override;
        void ProvideData(Platform::Transform& cell, int idx) override;

        std::shared_ptr<const ProtoBuf::S2CGetServerData> data;
        int setIdx = -1;
        std::map<Platform::Transform*, int> cellItems;
        std::map<int, Platform::Transform*> itemCells;

    private:
        UIServerChoose& m_Window;
    };

    UIServerChoose();
    ~UIServerChoose() override;

    // The reply of the user data, or none.
    std::shared_ptr<const ProtoBuf::S2CGetServerData> s2cGetServerData() const;

    // Group arithmetic over `servers` servers with groups of `limit` (at least 1).
    static int GroupCount(int servers, int limit);
    // The group shown at group-list position `position` (0: the recent entry, -1).
    static int GroupAtPosition(int position, int groups);
    // The group's name: its TbService text, else "first-last".
    static std::string GroupName(int group, int limit);
    // The server cell at list position `i` of group `group` (-1: the recent entry).
    static ServerCell CellAt(const ProtoBuf::S2CGetServerData& data, int group, int i, int limit);
    // The number of server cells of a group.
    static int CellCount(const ProtoBuf::S2CGetServerData& data, int group, int limit);

    void OnServerTypeClicked(int serverSetIdx);
    int ShownGroup() const { return infoSource ? infoSource->setIdx : -1; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void FillType(Platform::Transform& cell, int idx);
    void FillInfo(Platform::Transform& cell, int idx);
    void OnServerClicked(int serverId);
    static int Limit();

    std::unique_ptr<ServerTypeLoopRectSource> typeSource;
    std::unique_ptr<ServerInfoLoopRectSource> infoSource;
};

}  // namespace Ostrand::UI
