#pragma once

#include "Game/UI/Common/Icons/UiIcon.h"
#include "Game/UI/Common/Icons/UiIconsGroupAnimator.h"
#include "Game/UI/Common/Screen/UiPanelBase.h"
#include "engine/scene/Template.h"

#include <map>

namespace Game::inline UI::inline Common::inline Icons
{
// Shows one side icon for each id, and keeps the hidden ones for reuse.
class UiIconsPanel : public UiPanelBase
{
public:
    // The template of one kind of icon.
    struct IconDesc
    {
        const ConfigIconId& IconId;
        Engine::Template<UiIcon> Pref;
    };

    struct Refs
    {
        UiPanelBase::Refs Base;
        std::vector<IconDesc> Descs;
        Engine::Node& HolderRt;
        UiIconsGroupAnimator::Refs Animator;
    };

    UiIconsPanel(Engine::Node& node, Refs refs);

    using UiPanelBase::Hide;
    using UiPanelBase::Show;

    // An id that is shown already keeps its icon. Throws std::out_of_range for a kind without a template.
    UiIcon& Show(const std::string& id, const ConfigIconId& iconId);
    void Hide(const std::string& id);

    // Without this, a literal id would turn into `true` and hide the whole panel.
    void Hide(const char* id) { Hide(std::string(id)); }

    void HideAllImmediate();

    // Null when the id is not shown. Throws std::bad_cast when its icon is not a T.
    template <typename T>
    T* TryGetShown(const std::string& id) const
    {
        const auto shown = _idToShownIcon.find(id);
        return shown == _idToShownIcon.end() ? nullptr : &dynamic_cast<T&>(*shown->second);
    }

private:
    void InitPanel(ICtxForUi& ctx) override;
    void OnPreShow() override {}
    void OnPreHide() override {}

    UiIcon& TakeIcon(const ConfigIconId& iconId);
    void ReleaseIcon(UiIcon& icon, bool isImmediately);

    Refs _refs;
    UiIconsGroupAnimator _animator;
    ICtxForUi* _ctx = nullptr;
    std::map<const ConfigIconId*, Engine::Template<UiIcon>> _iconIdToPref;
    std::map<const ConfigIconId*, std::vector<UiIcon*>> _iconIdToFreeIcons;
    std::map<std::string, UiIcon*> _idToShownIcon;
};
}
