#pragma once

namespace Vesk::inline Systems
{
// The object handed to every system's Init and Resume, which cast it to the view they expect.
class IVeskSystemsInitData
{
public:
    virtual ~IVeskSystemsInitData() = default;
};

// Any system; the four interfaces below say when it is called.
class IVeskSystem
{
public:
    IVeskSystem() = default;
    IVeskSystem(const IVeskSystem&) = delete;
    IVeskSystem& operator=(const IVeskSystem&) = delete;
    virtual ~IVeskSystem() = default;
};

// Called once, the first time its group becomes active.
class IVeskInitSystem : public virtual IVeskSystem
{
public:
    virtual void Init(IVeskSystemsInitData& initData) = 0;
};

// Called every frame while its group is active.
class IVeskRunSystem : public virtual IVeskSystem
{
public:
    virtual void Run() = 0;
};

// Called each time its group becomes active, after every Init.
class IVeskResumeSystem : public virtual IVeskSystem
{
public:
    virtual void Resume(IVeskSystemsInitData& initData) = 0;
};

// Called each time its group is switched away from.
class IVeskPauseSystem : public virtual IVeskSystem
{
public:
    virtual void Pause() = 0;
};
}
