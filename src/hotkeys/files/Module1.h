#pragma once

#include <QtGlobal>

// The program's shared state. keysChanged tells the exit whether any category
// was confirmed during this run, and so whether CustomKeys.txt is rewritten.
// It keeps the classic 16-bit boolean: True is -1, False is 0.
namespace Module1 {

constexpr qint16 True = -1;
constexpr qint16 False = 0;

extern qint16 keysChanged;

} // namespace Module1
