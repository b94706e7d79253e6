#pragma once

// Where a screen is in its life: gone, existing but invisible, or visible.
enum class ScreenState
{
    Unloaded,
    Loaded,
    Shown,
};
