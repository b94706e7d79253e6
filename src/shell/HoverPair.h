#pragma once

#include <QList>

#include <functional>

// One picture button: a normal picture, a highlighted twin with the same
// rectangle, companion pictures shown together with the twin, and what a
// click on the twin does (none when the function is empty). Pictures are
// named by their numbers within the screen.
struct HoverPair
{
    int normal = 0;
    int twin = 0;
    QList<int> companions;
    std::function<void()> action;
};

// One step of a screen's hover settings: a picture shown or hidden.
struct HoverSetting
{
    int picture = 0;
    bool visible = false;
};
