#pragma once

// How many steps the Moon takes to go once round the Earth; its own test measures it.
inline constexpr int moonStepsPerRevolution = 11240;
