#pragma once

// Qt 6.4's software scene graph (used on the offscreen platform and where there is no GPU)
// hands back the textures of destroyed images only while it syncs a frame. The image cache
// releases them when a window is destroyed, which is after that window's last frame, so the
// last window's textures would stay allocated until the process ends and show up as leaks.
class SceneGraphTextures {
public:
    // Call after the last window and engine are gone: drops the image cache's unused entries
    // and syncs one empty frame, which frees those textures.
    // Does nothing with the hardware scene graphs, which free them with the window.
    static void releaseUnused();
};
