#pragma once

namespace engine {
class SceneObject;
}

// The templates of the own-advert and QR code dialogs and of their dimming backgrounds.
engine::SceneObject* BuildTrevokAdDialogTemplate();
engine::SceneObject* BuildQRCodeDialogTemplate();
// "UI/AlphaBGBlock" and "UI/AlphaBg": a dim full-screen layer that takes every click.
engine::SceneObject* BuildAlphaBackgroundTemplate();
