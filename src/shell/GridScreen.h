#pragma once

#include "CategoryFiles.h"
#include "MenuScreen.h"

#include <functional>

// 网格: one click sets every button of every race, and of the neutral
// buildings, to the key at its place on the card (QWERTY, AZERTY or QWERTZ),
// or back to the game's letters, or back to the letters before the last
// choice. One choice is lit at a time: QWERTY when the screen opens, then
// the one the pointer or the arrow keys move to. Return takes the lit one,
// Escape (and 取消, and a close request) leaves everything as it was. A
// short summary says how many letters changed.
class GridScreen : public MenuScreen
{
    Q_OBJECT

public:
    // In the screen's order, as its layout numbers the steps.
    enum class Choice
    {
        Qwerty,
        Azerty,
        Qwertz,
        GameLetters,
        Undo,
        Cancel,
    };

    // `saved` hears of every category a choice saved, so that the editors
    // that are loaded show the new letters.
    using Saved = std::function<void(const QList<ConfirmedLetters> &)>;
    GridScreen(ScreenManager &screens, Saved saved);

    void onActivated() override;
    Choice selected() const { return Choice(m_selected); }
    void choose(Choice choice);

protected:
    void ownStep(int number) override;
    void onPairLit(const HoverPair &pair) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void select(int index);
    void leave();

    Saved m_saved;
    int m_selected = 0;
};
