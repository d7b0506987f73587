#pragma once

#include "Game/UI/Common/Screen/UiScreenBase.h"

namespace Game::inline UI::inline Merge
{
// The screen behind the locked toggle. The player never gets to see it.
class UiMergeScreen : public UiScreenBase
{
public:
    using UiScreenBase::UiScreenBase;

private:
    void InitScreen(ICtxForUi&) override {}
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}
};
}
