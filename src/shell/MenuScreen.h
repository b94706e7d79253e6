#pragma once

#include "SkinnedScreen.h"

struct ButtonStep;
struct MenuLayout;
class ScreenManager;

// A screen built from a MenuLayout table: its pictures, its hover pairs in
// table order, and each button's step through the screen manager. A close
// request takes the step of the layout's close button.
class MenuScreen : public SkinnedScreen
{
    Q_OBJECT

public:
    MenuScreen(const MenuLayout &layout, ScreenManager &screens);

    // A menu holds nothing beyond its pictures and their hover state, which
    // its load sets.
    bool canReset() const override { return true; }

protected:
    ScreenManager &screens() const { return m_screens; }
    // A step of the screen's own (ButtonStep::Kind::Own), by its number.
    virtual void ownStep(int) {}

    void takeStep(const ButtonStep &step);

private:
    ScreenManager &m_screens;
};
