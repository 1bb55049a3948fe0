#pragma once

#include "core/l10n/SystemLanguage.h"
#include "platform/Component.h"
#include "platform/EventBus.h"
#include "platform/ui/Text.h"

namespace Ostrand::Game
{

// Puts a text id on a label in the player's language and redraws it, while enabled, when the
// player picks another language.
class L10nText : public Platform::Behaviour
{
    OSTRAND_COMPONENT(L10nText)
public:
    L10nText();
    L10nText(const L10nText& other);

    // The label written; the label of its own object unless set.
    Platform::ObjectRef<Platform::Text> Text;
    // The last language announced by L10nLanguageChangeEvent.
    SystemLanguage Language = SystemLanguage::ChineseSimplified;
    // The text id shown.
    int LanguageId = 0;

    // Shows `languageId`, or the stored id when 0.
    void SetText(int languageId);

    SystemLanguage LastLanguage() const { return m_LastLanguage; }
    int LastLanguageId() const { return m_LastLanguageId; }

    void OnCloned(const Platform::CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SystemLanguage m_LastLanguage = SystemLanguage::ChineseSimplified;
    int m_LastLanguageId = 0;
    Platform::ListenerGroup m_EventGroup;
};

}  // namespace Ostrand::Game
