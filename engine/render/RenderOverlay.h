#pragma once

namespace engine {

class RenderBackend;

// Drawing laid over the cameras' views in output pixels (a developer panel layer, say). The
// frame presenter asks each registered overlay to build its frame before drawing, and draws it
// after the views, again for every screenshot of that frame.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;

    // Once a frame, before it is drawn, for an output of `width` × `height` pixels.
    virtual void BuildOverlay(int width, int height) = 0;
    // Draws what the last BuildOverlay made.
    virtual void DrawOverlay(RenderBackend& backend) = 0;
};

}  // namespace engine
