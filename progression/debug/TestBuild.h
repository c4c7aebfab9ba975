#pragma once

// Whether the game runs as the test build type (the start-up's build type is
// Test). Without a start-up (a scene started on its own) it is not: the test
// screens stay out of a release player's reach unless a test build asks for
// them.
bool IsTestBuild();
