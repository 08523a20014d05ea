#pragma once

namespace Helvard::Graphics {
class Scene;
}

namespace Helvard::Visualization {

/// Shows the scene in its own colours, with no correction for the light of a room.
void ApplyLightEstimationDefault(Graphics::Scene& scene);

/// For developers who look into the stencil pass: the scene's own colours, in landscape, at 300 frames a second.
void SetUpTestStencilScene(Graphics::Scene& scene);

} // namespace Helvard::Visualization
