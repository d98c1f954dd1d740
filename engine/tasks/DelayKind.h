#pragma once

namespace engine {

// Which clock a wait counts: scaled frame time stands still at time scale 0; realtime counts
// unscaled frame time.
enum class DelayKind { Scaled, Realtime };

}  // namespace engine
