#pragma once

#include "Game/UI/Common/FlyIcons/UiFlyIconTarget.h"
#include "engine/canvas/Text.h"

namespace Game::inline UI::inline TopPanel
{
// Shows an amount of money. While icons fly to it, it counts up with them in place of following the real amount.
template <typename Amount>
class UiTopPanelMoney : public UiFlyIconTarget
{
public:
    struct Refs
    {
        Engine::Text& Text;
        Engine::Node& FlyIconTargetRt;
    };

    UiTopPanelMoney(Engine::Node& node, Refs refs) : UiFlyIconTarget(node), _refs(refs) {}

    Engine::Node& Rt() const override { return _refs.FlyIconTargetRt; }

    void Set(Amount value)
    {
        _value = value;
        if (!_isFlyIconAnim)
            SetText(_value);
    }

private:
    virtual std::string Format(Amount value) const = 0;
    virtual Amount WithShare(Amount value, float share) const = 0;

    void SetText(Amount value) { _refs.Text.SetText(Format(value)); }

    // Icons are launched before the counter learns of their reward, so this is still the amount before it.
    void OnFlyIconStartImpl() override
    {
        _isFlyIconAnim = true;
        _flyIconAnimValue = _value;
    }

    void OnFlyIconStep(float value) override
    {
        _flyIconAnimValue = WithShare(_flyIconAnimValue, value);
        SetText(_flyIconAnimValue);
    }

    void OnFlyIconEndImpl() override
    {
        _isFlyIconAnim = false;
        SetText(_value);
    }

    Refs _refs;
    Amount _value = 0;
    bool _isFlyIconAnim = false;
    Amount _flyIconAnimValue = 0;
};

// The counter of soft money, in compact form.
class UiTopPanelMs final : public UiTopPanelMoney<float>
{
public:
    using UiTopPanelMoney::UiTopPanelMoney;

    EFlyIconTargetId Id() const override { return EFlyIconTargetId::TopMs; }

private:
    std::string Format(float value) const override;
    float WithShare(float value, float share) const override;
};

// The counter of hard money, with every digit.
class UiTopPanelMh final : public UiTopPanelMoney<int>
{
public:
    using UiTopPanelMoney::UiTopPanelMoney;

    EFlyIconTargetId Id() const override { return EFlyIconTargetId::TopMh; }

private:
    std::string Format(int value) const override;
    int WithShare(int value, float share) const override;
};
}
