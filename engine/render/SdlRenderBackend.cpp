/*
 * Draws batches with SDL textures uploaded on first use and kept by texture and variant until they
 * go unused for a while. Hardware renderers get a batch as one geometry call; the software
 * renderer gets tinted rectangles as plain copies of pre-tinted textures, with the triangles
 * between them drawn in order. Present advances the frame count that the age of uploads is
 * measured by. SDL textures belong to the renderer that made them, so they are dropped before that
 * renderer is destroyed or replaced.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// DrawTriangles passes our vertices to SDL by a cast, so the fields must also keep SDL_Vertex's
// order, which this size check does not prove.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");

// Uploads not drawn for this many frames are released.
constexpr std::uint64_t kUploadIdleFrames = 120;

SDL_Rect ToSdl(const PixelRect& rect) { return SDL_Rect{rect.x, rect.y, rect.width, rect.height}; }

// A failed query counts as not software, and batches then go out as plain geometry.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// Without a surface the renderer is borrowed: the destructor leaves it alone, so it must outlive
// this backend.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer)
    : renderer_(renderer), software_(IsSoftware(renderer)), tinted_(renderer) {}

// Takes ownership of both the renderer and the surface it draws into.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), software_(true), tinted_(renderer) {}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError(std::string("Render: cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Debug::LogError(std::string("Render: cannot create the software renderer: ") + SDL_GetError());
        // Nothing owns the surface yet, so it is freed here by hand.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface));
}

SdlRenderBackend::~SdlRenderBackend() {
    // Textures go first, while their renderer is still alive, and the surface goes last because
    // the software renderer draws into it.
    tinted_.Clear();
    for (auto& [key, upload] : uploads_) SDL_DestroyTexture(upload.texture);
    if (surface_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

int SdlRenderBackend::outputWidth() const {
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    return width;
}

int SdlRenderBackend::outputHeight() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    return height;
}

void SdlRenderBackend::Clear(const PixelRect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const SDL_Rect rect = ToSdl(area);
    // A clip left by the last batch would cut the fill.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderBackend::Draw(const DrawBatch& batch) {
    if (batch.indices.empty() || !batch.texture) return;
    SDL_Texture* texture = Uploaded(*batch.texture, batch.variant);
    if (!texture) return;
    // Counted once per batch, however many SDL calls the software path makes of it; batches
    // skipped above do not count.
    CountDraw(batch);
    SDL_SetTextureBlendMode(texture, batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // The clip stays set on the renderer, so it also cuts the copies made in DrawSoftware.
    if (batch.clip) {
        const SDL_Rect clip = ToSdl(*batch.clip);
        SDL_RenderSetClipRect(renderer_, &clip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    if (software_)
        DrawSoftware(texture, batch);
    else
        DrawTriangles(texture, batch, 0, batch.indices.size());
}

// Draws the indices from firstIndex up to, not including, endIndex. The whole vertex array goes
// along because indices count from its start. An empty range, as between two adjacent quads, draws
// nothing.
void SdlRenderBackend::DrawTriangles(SDL_Texture* texture, const DrawBatch& batch, std::size_t firstIndex,
                                     std::size_t endIndex) {
    if (endIndex <= firstIndex) return;
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       static_cast<int>(batch.vertices.size()), batch.indices.data() + firstIndex,
                       static_cast<int>(endIndex - firstIndex));
}

// Walks the batch six indices at a time and swaps tinted quads for copies without changing the
// drawing order. With 18 indices and a tinted quad at 6 to 11, it draws triangles 0 to 5, then the
// copy, then triangles 12 to 17. A remainder of fewer than six indices goes out with the last run.
void SdlRenderBackend::DrawSoftware(SDL_Texture* texture, const DrawBatch& batch) {
    const SDL_BlendMode blend = batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    std::size_t runStart = 0;  // first index of the triangles not drawn yet
    for (std::size_t i = 0; i + 6 <= batch.indices.size(); i += 6) {
        const auto quad =
            FindTintedQuad(batch.vertices, &batch.indices[i], batch.texture->width(), batch.texture->height());
        if (!quad) continue;
        SDL_Texture* copy = tinted_.Get(*batch.texture, batch.variant, *quad);
        // The quad stays in the pending run and is drawn as ordinary triangles instead.
        if (!copy) continue;
        // What came before the quad must be on the output first, or blending would stack in the
        // wrong order.
        DrawTriangles(texture, batch, runStart, i);
        // Blend mode is a property of each SDL texture, so the one set on the batch's texture does
        // not reach the copy.
        SDL_SetTextureBlendMode(copy, blend);
        const SDL_FRect target{quad->x, quad->y, quad->width, quad->height};
        SDL_RenderCopyF(renderer_, copy, nullptr, &target);
        runStart = i + 6;
    }
    DrawTriangles(texture, batch, runStart, batch.indices.size());
}

void SdlRenderBackend::Present() {
    SDL_RenderPresent(renderer_);
    ++frame_;
    ReleaseUploads();
    tinted_.EndFrame();
}

std::shared_ptr<Texture> SdlRenderBackend::ReadPixels() {
    const int width = outputWidth();
    const int height = outputHeight();
    if (width <= 0 || height <= 0) return nullptr;
    // Rows are packed without padding, four bytes a pixel, which matches the pitch of width * 4
    // given below. The cast comes first so that the product is not computed in int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        Debug::LogError(std::string("Render: cannot read the frame back: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_shared<Texture>(width, height, std::move(rgba), "Frame");
}

void SdlRenderBackend::ResizeOffscreen(int width, int height) {
    if (!surface_) return;
    // The new surface and renderer are made before the old ones are touched, so a failure leaves
    // the backend drawing at its old size.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Debug::LogError(std::string("Render: cannot resize the offscreen surface: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    tinted_.SetRenderer(renderer);
    // These textures belong to the old renderer; later draws upload them again to the new one.
    for (auto& [key, upload] : uploads_) SDL_DestroyTexture(upload.texture);
    uploads_.clear();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = renderer;
    surface_ = surface;
}

SDL_Texture* SdlRenderBackend::Uploaded(const Texture& texture, TextureVariant variant) {
    // Each texture id gets two neighbouring keys: id 7 is 14 as it is and 15 in grey.
    const std::uint64_t key = texture.id() * 2 + (variant == TextureVariant::Grey ? 1 : 0);
    // Adds an empty entry when the key is new, which is why a failed creation below erases it
    // again; the next draw then retries.
    Upload& upload = uploads_[key];
    upload.lastUsedFrame = frame_;
    if (upload.texture && upload.version == texture.version()) return upload.texture;
    if (!upload.texture) {
        upload.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           texture.width(), texture.height());
        if (!upload.texture) {
            Debug::LogError("Render: cannot upload texture \"" + texture.name() + "\": " + SDL_GetError());
            uploads_.erase(key);
            return nullptr;
        }
    }
    // Reached for a new upload or a changed version; a changed texture is written into its
    // existing SDL texture.
    const auto pixels = variant == TextureVariant::Grey ? texture.GreyPixels() : texture.pixels();
    SDL_UpdateTexture(upload.texture, nullptr, pixels.data(), texture.width() * 4);
    upload.version = texture.version();
    return upload.texture;
}

void SdlRenderBackend::ReleaseUploads() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        // An upload last used in frame 10 survives at frame 130 and is released at 131, when the
        // difference is 121.
        if (frame_ - it->second.lastUsedFrame > kUploadIdleFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
