#pragma once

namespace hn {

/// Tunes the C library's allocator to spare the game page faults. Call it first thing in main.
void TuneHeap();

}  // namespace hn
