#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record/RecordTypes.h"
#include "platform/BigInteger.h"

namespace Ostrand::Platform
{
class Transform;
}

namespace Ostrand::Game
{

// One mail, from the server or made on the device.
struct CMailData
{
    std::optional<std::string> Id;
    // A mail whose state is 2 or more can no longer be claimed.
    int Statue = 0;
    int Time = 0;
    int StartTime = 0;
    int EndTime = 0;
    std::optional<std::string> Title;
    std::optional<std::string> Content;
    std::optional<std::string> SenderName;
    int SenderId = 0;
    std::optional<std::vector<KeyValuePair<int, Platform::BigInteger>>> Rewards;
    int RecType = 0;
    int MailType = 0;

    // Claimable strictly inside its window and while not yet claimed or deleted.
    bool IsAllowRec(int t) const { return StartTime < t && t < EndTime && Statue < 2; }
    bool IsAllowRemove(int t) const { return EndTime < t; }
    // Grants the rewards in order, their icons flying from tf when given.
    void Handler(const Platform::Transform* tf) const;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("Id", s.Id);
        v("Statue", s.Statue);
        v("Time", s.Time);
        v("StartTime", s.StartTime);
        v("EndTime", s.EndTime);
        v("Title", s.Title);
        v("Content", s.Content);
        v("SenderName", s.SenderName);
        v("SenderId", s.SenderId);
        v("Rewards", s.Rewards);
        v("RecType", s.RecType);
        v("MailType", s.MailType);
    }
    bool operator==(const CMailData&) const = default;
};

struct MailDatas
{
    std::optional<std::vector<CMailData>> Mails;
    std::optional<std::vector<CMailData>> ClientMail;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("Mails", s.Mails);
        v("ClientMail", s.ClientMail);
    }
    bool operator==(const MailDatas&) const = default;
};

}  // namespace Ostrand::Game
