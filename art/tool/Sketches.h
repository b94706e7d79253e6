#pragma once

#include <QImage>

// Pencil sketches of the races still in production, 206 wide, each behind
// a translucent band captioned "制作中...".
namespace Sketches {

enum class Race
{
    Undead,
    Human,
    NightElf
};

QImage sketch(Race race, int height);

} // namespace Sketches
