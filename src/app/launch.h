#pragma once

namespace app {

/// Starts the game in a fresh engine whose platform services have been installed. The loader scene wakes at the end
/// of the first frame.
void LaunchGame();

} // namespace app
