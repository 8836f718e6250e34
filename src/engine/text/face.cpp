/*
 * Opens a face with two libraries: HarfBuzz reads its properties and shapes text, and FreeType
 * draws its glyphs. Face::Open does the work once for each file and index and keeps the result for
 * the app, with a first rasteriser ready. Shaping then uses the one HarfBuzz font, while DrawField
 * lends each calling thread a rasteriser and takes it back under a mutex. The rasterisers share
 * one FreeType, whose own lock guards the opening and closing of faces. Units of either library
 * are turned into ems before they are returned.
 */
#include "engine/text/face.h"

#include <freetype/freetype.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/render/glyph_field.h"
#include "engine/text/distance_field.h"

namespace engine {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// One FreeType for every face and thread. It may serve several threads at once as long as faces are opened and closed
// one at a time; each of its faces serves one thread at a time.
class FreeType {
public:
    static std::shared_ptr<FreeType> Get() {
        static std::mutex made;
        static std::weak_ptr<FreeType> shared;
        const std::scoped_lock lock(made);
        std::shared_ptr<FreeType> library = shared.lock();
        if (!library) shared = library = std::make_shared<FreeType>();
        return library;
    }

    FreeType() { FT_Init_FreeType(&library); }
    FreeType(const FreeType&) = delete;
    FreeType& operator=(const FreeType&) = delete;
    // This body runs before the members are destroyed, so the library closes while `files` still
    // holds the bytes. FreeType reads a face from those bytes for as long as it is open and makes
    // no copy.
    ~FreeType() { FT_Done_FreeType(library); }

    // Each file is mapped once, for all its faces: a mapping for each face of each thread counted its pages as often.
    FT_Face Open(const std::string& path, int index) {
        const std::scoped_lock lock(mutex);
        auto& file = files[path];
        if (!file) file.reset(hb_blob_create_from_file_or_fail(path.c_str()));
        unsigned length = 0;
        const char* bytes = file ? hb_blob_get_data(file.get(), &length) : nullptr;
        FT_Face face = nullptr;
        if (!library || !bytes ||
            FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes), length, index, &face) != 0) {
            return nullptr;
        }
        return face;
    }
    void Close(FT_Face face) {
        const std::scoped_lock lock(mutex);
        FT_Done_Face(face);
    }

private:
    std::mutex mutex;
    FT_Library library = nullptr;
    std::map<std::string, Owned<hb_blob_t, hb_blob_destroy>> files;  // outlive the library's faces
};

// A face of FreeType's, borrowed by one drawing thread at a time.
struct Rasteriser {
    // The parameter hides the member and is moved from first, so the face is opened through
    // `this->library`. That needs `library` to be declared before `face`, as members are set up in
    // that order.
    Rasteriser(std::shared_ptr<FreeType> library, const std::string& path, int index)
        : library(std::move(library)), face(this->library->Open(path, index)) {
        if (!face) return;
        if (FT_IS_SCALABLE(face)) {
            FT_Set_Pixel_Sizes(face, 0, kGlyphTexelsPerEm);
            return;
        }
        // Pictures come in a few sizes, of which the largest is scaled to every size drawn.
        int largest = -1;
        for (int i = 0; i < face->num_fixed_sizes; ++i) {
            if (largest < 0 || face->available_sizes[i].y_ppem > face->available_sizes[largest].y_ppem) largest = i;
        }
        if (largest >= 0 && FT_Select_Size(face, largest) == 0) {
            // y_ppem counts 64ths of a pixel: 6976 is 109 pixels to the em. A face with no size
            // that can be selected keeps 0, and DrawPicture then returns an empty field.
            pixelsPerEm = static_cast<float>(face->available_sizes[largest].y_ppem) / 64;
        }
    }
    // The source is left with a null face, so that one owner closes it as rasterisers move in and
    // out of the idle list.
    Rasteriser(Rasteriser&& other) noexcept
        : library(std::move(other.library)), face(std::exchange(other.face, nullptr)), pixelsPerEm(other.pixelsPerEm) {}
    Rasteriser& operator=(Rasteriser&&) = delete;
    ~Rasteriser() {
        if (face) library->Close(face);
    }

    Face::Field Draw(unsigned glyph) const {
        if (!face) return {};
        if (!FT_IS_SCALABLE(face)) return DrawPicture(glyph);
        // Hinting would bend the outline to fit this one pixel size, but the field is drawn at
        // others.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        FT_GlyphSlot slot = face->glyph;
        if (slot->outline.n_points == 0) return {};
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

        const FT_Bitmap& coverage = slot->bitmap;
        const int width = static_cast<int>(coverage.width), height = static_cast<int>(coverage.rows);
        const std::vector<std::uint8_t> distances =
            DistanceField(coverage.buffer, width, height, coverage.pitch, kGlyphSpread);
        Bitmap pixels(width + 2 * kGlyphSpread, height + 2 * kGlyphSpread);
        for (int y = 0; y < pixels.height; ++y) {
            const std::uint8_t* row =
                distances.data() + static_cast<std::ptrdiff_t>(pixels.height - 1 - y) * pixels.width;
            for (int x = 0; x < pixels.width; ++x) pixels.At(x, y) = {255, 255, 255, row[x]};
        }
        // The lower left corner in texels from the pen, widened by the spread. With a spread of 8,
        // a bitmap at left 3 and top 40 with 50 rows has it at (-5, -18).
        const Vector2 corner(slot->bitmap_left - kGlyphSpread, slot->bitmap_top - height - kGlyphSpread);
        const Vector2 size(pixels.width, pixels.height);
        constexpr auto kTexelsPerEm = static_cast<float>(kGlyphTexelsPerEm);
        return {std::move(pixels), Rect::FromCorners(corner / kTexelsPerEm, (corner + size) / kTexelsPerEm)};
    }

    // FreeType gives premultiplied blue, green, red and alpha, the top row first.
    Face::Field DrawPicture(unsigned glyph) const {
        if (pixelsPerEm <= 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // The empty field is not marked as colour, so GlyphCache stores an empty entry for the
        // glyph and does not draw it again.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) return {};
        Bitmap pixels(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
        for (int y = 0; y < pixels.height; ++y) {
            const unsigned char* bgra = bitmap.buffer + (pixels.height - 1 - y) * bitmap.pitch;
            Color32* out = &pixels.At(0, y);
            for (int x = 0; x < pixels.width; ++x, bgra += 4) {
                // Most of a picture is clear or solid, and a division for each channel of each pixel cost more than
                // decoding the picture.
                const unsigned alpha = bgra[3];
                // The pixel stays as the new Bitmap has it, and `straight` below is not asked to
                // divide by 0.
                if (alpha == 0) continue;
                if (alpha == 255) {
                    out[x] = {bgra[2], bgra[1], bgra[0], 255};
                    continue;
                }
                // Rounds to the nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The
                // clamp catches a channel larger than its alpha, which would pass 255.
                const auto straight = [alpha](unsigned value) {
                    return static_cast<std::uint8_t>(std::min(255U, (value * 255 + alpha / 2) / alpha));
                };
                out[x] = {straight(bgra[2]), straight(bgra[1]), straight(bgra[0]), static_cast<std::uint8_t>(alpha)};
            }
        }
        return {std::move(pixels), BoundsOf(slot, pixelsPerEm), true};
    }

    static Rect BoundsOf(FT_GlyphSlot slot, float pixelsPerEm) {
        const Vector2 size(slot->bitmap.width, slot->bitmap.rows);
        const Vector2 corner(slot->bitmap_left, static_cast<float>(slot->bitmap_top) - size.y);
        return Rect::FromCorners(corner / pixelsPerEm, (corner + size) / pixelsPerEm);
    }

    std::shared_ptr<FreeType> library;
    FT_Face face = nullptr;
    float pixelsPerEm = 0;  // of a face of pictures
};

// Gives an empty string when no folder has the file. The folders of XDG_DATA_DIRS come before the
// two standard ones, and each is searched in its "fonts" folder, such as /usr/share/fonts/.
std::string FindFontFile(const std::string& file) {
    if (file.starts_with('/')) return files::Exists(file) ? file : std::string();
    const char* dataFolders = std::getenv("XDG_DATA_DIRS");
    std::istringstream folders(std::string(dataFolders ? dataFolders : "") + ":/usr/local/share:/usr/share");
    for (std::string path; std::getline(folders, path, ':');) {
        if (!path.empty() && files::Exists(path.append("/fonts/").append(file))) return path;
    }
    return {};
}

}  // namespace

// Threads that draw at once each borrow a rasteriser of their own. One that cannot open another waits for one of
// those there are.
struct Face::Handles {
    std::string path;
    int index = 0;
    Owned<hb_font_t, hb_font_destroy> font;
    float emsPerUnit = 0;
    bool color = false;
    int weight = 400;
    std::shared_ptr<FreeType> library = FreeType::Get();
    // Guards the idle list, its count and canOpenMore. The fields above are set before Open hands
    // the face out and only read after that; placesMarks belongs to the main thread.
    std::mutex mutex;
    std::condition_variable returned;
    std::vector<Rasteriser> idleRasterisers;
    int rasterisers = 0;  // idle and lent
    bool canOpenMore = true;
    // What PlacesMarksOn found, as a text asks for each of its characters each time it is shaped.
    std::unordered_map<std::u32string, bool> placesMarks;
};

Face::Face(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

Face::~Face() = default;

Face* Face::Open(const std::string& file, int index) {
    auto& opened = Static<std::map<std::pair<std::string, int>, std::unique_ptr<Face>>>();
    // The entry is made before the file is tried, so a face that fails stays null in the map, and
    // later calls return null without searching again.
    const auto [entry, isNew] = opened.try_emplace({file, index});
    if (!isNew) return entry->second.get();

    auto handles = std::make_unique<Handles>();
    handles->path = FindFontFile(file);
    handles->index = index;
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(handles->path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), index));
    // A missing file or one that is no font ends here as well: HarfBuzz then gives a face of no
    // glyphs, not an error.
    if (hb_face_get_glyph_count(face.get()) == 0) return nullptr;
    handles->font.reset(hb_font_create(face.get()));
    // The font keeps HarfBuzz's default scale, so positions are in font units: with 1000 to the
    // em, an advance of 600 is 0.6 em.
    handles->emsPerUnit = 1.0F / static_cast<float>(hb_face_get_upem(face.get()));
    handles->color = hb_ot_color_has_png(face.get()) != 0;
    handles->weight = static_cast<int>(hb_style_get_value(handles->font.get(), HB_STYLE_TAG_WEIGHT));
    // The first rasteriser is opened here, so that a face that cannot be drawn says so once, from the main thread.
    Rasteriser first(handles->library, handles->path, index);
    if (first.face) {
        handles->idleRasterisers.push_back(std::move(first));
        handles->rasterisers = 1;
    } else {
        handles->canOpenMore = false;
        Log::WarningOnce("text.face." + handles->path + "#" + std::to_string(index),
                         Format("Cannot draw the glyphs of '{}' (face {}): FreeType cannot open it, so they are blank",
                                handles->path, index));
    }
    entry->second.reset(new Face(std::move(handles)));
    return entry->second.get();
}

const std::string& Face::Path() const {
    return handles->path;
}

bool Face::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles->font.get(), character, &glyph) != 0;
}

// Shapes the cluster alone, notes the span of the glyphs that have an advance, and tests the ink
// of those without one against it.
bool Face::PlacesMarksOn(std::u32string_view cluster) const {
    auto& known = handles->placesMarks;
    std::u32string key(cluster);
    if (const auto found = known.find(key); found != known.end()) return found->second;

    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const std::vector<std::uint32_t> characters(cluster.begin(), cluster.end());
    hb_buffer_add_utf32(buffer.get(), characters.data(), static_cast<int>(characters.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles->font.get(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // Where the letters stand, and the ink of the glyphs that take no room of their own.
    hb_position_t pen = 0, lettersFrom = std::numeric_limits<hb_position_t>::max(),
                  lettersTo = std::numeric_limits<hb_position_t>::min();
    std::vector<std::pair<hb_position_t, hb_position_t>> marks;
    for (unsigned i = 0; i < count; ++i) {
        hb_glyph_extents_t ink{};
        if (places[i].x_advance != 0) {
            lettersFrom = std::min(lettersFrom, pen);
            lettersTo = std::max(lettersTo, pen + places[i].x_advance);
        } else if (hb_font_get_glyph_extents(handles->font.get(), infos[i].codepoint, &ink) != 0 && ink.width != 0) {
            // After a letter with an advance of 600, a mark with bearing -450 and width 300 covers
            // 150 to 450 and lies on it; with bearing 50 it covers 650 to 950 and does not.
            const hb_position_t left = pen + places[i].x_offset + ink.x_bearing;
            marks.emplace_back(std::min(left, left + ink.width), std::max(left, left + ink.width));
        }
        pen += places[i].x_advance;
    }
    // Tested after the loop because in right-to-left text a mark comes before its letter. With no
    // glyph that advances, the span is still empty and the cluster counts as placed.
    const bool placed = lettersFrom >= lettersTo || std::ranges::all_of(marks, [&](const auto& mark) {
                            return mark.first < lettersTo && mark.second > lettersFrom;
                        });

    // Every letter with every mark would make it grow without end.
    constexpr std::size_t kMostKnown = 4096;
    if (known.size() >= kMostKnown) known.clear();
    known.emplace(std::move(key), placed);
    return placed;
}

bool Face::IsColor() const {
    return handles->color;
}

int Face::Weight() const {
    return handles->weight;
}

std::vector<Face::ShapedGlyph> Face::Shape(std::string_view text, std::size_t begin, std::size_t end,
                                           const std::string& language, bool rightToLeft) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // HarfBuzz gets the whole text, so that letters take their joined forms at the ends of the
    // range too. Its clusters count bytes from the start of `text`, so they serve as offsets
    // unchanged.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(language.c_str(), -1));
    // Fills in only what is still unset, such as the script, so the direction must be set before
    // it.
    hb_buffer_guess_segment_properties(buffer.get());
    // Without ligatures the caret can stop between any two letters. A picture's sequences are one character anyway.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    // With a count of 0 the feature is ignored, so a colour face keeps the ligatures that join an
    // emoji sequence into one picture.
    hb_shape(handles->font.get(), buffer.get(), &noLigatures, handles->color ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster,
                          static_cast<float>(places[i].x_advance) * handles->emsPerUnit,
                          Vector2(places[i].x_offset, places[i].y_offset) * handles->emsPerUnit});
    }
    return glyphs;
}

// A thread takes an idle rasteriser, else opens one, else waits. When three threads draw at once
// with a face just opened, one gets the first rasteriser and the others open two more, which stay
// for later calls.
Face::Field Face::DrawField(unsigned glyph) const {
    Handles& shared = *handles;
    std::unique_lock lock(shared.mutex);
    if (shared.idleRasterisers.empty() && shared.canOpenMore) {
        // Counted before the lock is let go, then opened without it, so that others can borrow and
        // return rasterisers meanwhile.
        ++shared.rasterisers;
        lock.unlock();
        Rasteriser made(shared.library, shared.path, shared.index);
        lock.lock();
        if (made.face) {
            shared.idleRasterisers.push_back(std::move(made));
        } else {
            shared.canOpenMore = false;
            --shared.rasterisers;
        }
    }
    // Zero means that Open could make no rasteriser, and a wait for one would not end.
    if (shared.rasterisers == 0) return {};
    shared.returned.wait(lock, [&shared] { return !shared.idleRasterisers.empty(); });
    Rasteriser rasteriser = std::move(shared.idleRasterisers.back());
    shared.idleRasterisers.pop_back();
    lock.unlock();

    // Drawn without the lock, as this thread alone holds the rasteriser; so several glyphs of one
    // face can be drawn at the same time.
    Field field = rasteriser.Draw(glyph);
    lock.lock();
    shared.idleRasterisers.push_back(std::move(rasteriser));
    lock.unlock();
    shared.returned.notify_one();
    return field;
}

}  // namespace engine
