#pragma once

// What may appear at a spot inside an area.
enum class eAreaPointType : int { MissionPoint = 0, RandomDramaPoint = 1 };
