/*
 * Keeps a label showing the text of a stored id. Enabling draws it and subscribes to language
 * changes, which redraw it until disabling unsubscribes. The text is looked up through
 * L10nHelper's own setting, so the Language field only records what was announced.
 */
#include "core/l10n/L10nText.h"

#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

L10nText::L10nText() : Text(GetGameObject().GetComponent<Platform::Text>()) {}

// Leaves out m_EventGroup, whose listener captures the source's this; a copy subscribes for itself
// in OnEnable.
L10nText::L10nText(const L10nText& other)
    : Platform::Behaviour(other),
      Text(other.Text),
      Language(other.Language),
      LanguageId(other.LanguageId),
      m_LastLanguage(other.m_LastLanguage),
      m_LastLanguageId(other.m_LastLanguageId)
{
}

void L10nText::OnCloned(const Platform::CloneMap& map)
{
    // The copied reference still names the source's label until it is remapped here.
    Text = map.Remap(Text);
}

void L10nText::SetText(int languageId)
{
    if (languageId != 0)
    {
        LanguageId = languageId;
    }
    m_LastLanguage = Language;
    m_LastLanguageId = LanguageId;
    if (!Text)
    {
        Text = GetGameObject().GetComponent<Platform::Text>();
    }
    // Blanking first means an id without a text leaves an empty label, not the previous text.
    if (Text)
    {
        Text->SetText({});
    }
    const std::string text = L10nHelper::GetLanguage(LanguageId);
    if (text.empty())
    {
        if (LanguageId != 0)
        {
            Platform::Log::Warning(Platform::Format::Composite("Null Language Text: {0} GoObjName:{1}",
                                                               LanguageId, GetGameObject().Name()));
        }
        return;
    }
    if (Text)
    {
        Text->SetText(text);
    }
}

void L10nText::OnEnable()
{
    SetText(0);
    m_EventGroup.Add<L10nLanguageChangeEvent>(
        [this](L10nLanguageChangeEvent& message)
        {
            Language = message.Language;
            SetText(0);
        });
}

void L10nText::OnDisable()
{
    m_EventGroup.RemoveAll();
}

}  // namespace Ostrand::Game
