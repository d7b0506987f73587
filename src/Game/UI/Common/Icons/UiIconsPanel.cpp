/*
 * Keeps one shown icon for each id and a list of free icons for each kind, and creates an icon
 * only when its kind has no free one. Kinds are told apart by the address of their ConfigIconId,
 * so callers must pass the same objects that the Descs refer to. InitPanel must run before the
 * first Show.
 */
#include "Game/UI/Common/Icons/UiIconsPanel.h"

#include "Game/Helpers/MiscExtensions.h"

namespace Game::inline UI::inline Common::inline Icons
{
UiIconsPanel::UiIconsPanel(Engine::Node& node, Refs refs)
    : UiPanelBase(node, refs.Base), _refs(std::move(refs)), _animator(_refs.Animator)
{
}

void UiIconsPanel::InitPanel(ICtxForUi& ctx)
{
    _ctx = &ctx;
    for (const IconDesc& desc : _refs.Descs)
        _iconIdToPref[&desc.IconId] = desc.Pref;
}

UiIcon& UiIconsPanel::Show(const std::string& id, const ConfigIconId& iconId)
{
    if (UiIcon* shown = TryGetShown<UiIcon>(id))
        return *shown;

    UiIcon& icon = TakeIcon(iconId);
    // A reused icon would otherwise still report its previous id.
    icon.Set(id);
    _animator.ShowIcon(icon);
    _idToShownIcon.emplace(id, &icon);
    return icon;
}

void UiIconsPanel::Hide(const std::string& id)
{
    if (const auto shown = _idToShownIcon.extract(id))
        ReleaseIcon(*shown.mapped(), false);
}

void UiIconsPanel::HideAllImmediate()
{
    for (const auto& [id, icon] : _idToShownIcon)
        ReleaseIcon(*icon, true);
    _idToShownIcon.clear();
}

UiIcon& UiIconsPanel::TakeIcon(const ConfigIconId& iconId)
{
    if (std::vector<UiIcon*>& freeIcons = _iconIdToFreeIcons[&iconId]; !freeIcons.empty())
        return *MiscExtensions::PopLast(freeIcons);

    UiIcon& icon = _iconIdToPref.at(&iconId)(_refs.HolderRt);
    icon.Init(*_ctx, iconId);
    return icon;
}

void UiIconsPanel::ReleaseIcon(UiIcon& icon, bool isImmediately)
{
    _animator.HideIcon(icon, isImmediately);
    // Free at once, even while it is shrinking: if Show takes it back, Appear completes the old
    // disappearance first.
    _iconIdToFreeIcons[icon.IconId()].push_back(&icon);
}
}
