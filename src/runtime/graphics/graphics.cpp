#include "runtime/graphics/graphics.h"

#include <algorithm>
#include <numeric>

#include "platform/log.h"
#include "platform/window.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/command_list.h"
#include "runtime/graphics/device.h"
#include "runtime/graphics/fingerprint.h"
#include "runtime/graphics/frame_recorder.h"

namespace Morwick::Graphics {
namespace {

/// A picture that comes a moment late is less noticeable than one with a hole in it.
constexpr int LongestWaitForTextures = 4;

Rect ToRect(Platform::PixelRect pixels) {
    return Rect::Between({pixels.x, pixels.y}, {pixels.x + pixels.width, pixels.y + pixels.height});
}

Damage::Box WholeScreen() { return {{0, 0}, Screen::Size()}; }

Platform::PixelRect ToPixels(const Damage::Box& box, Vec2i origin) {
    return {origin.x + box.min.x, origin.y + box.min.y, box.max.x - box.min.x, box.max.y - box.min.y};
}

/// Rasterizes the recorded frame for the window or for reading, unless that picture is there already. Each picture is
/// kept from frame to frame, and only what changed in it is drawn again.
class Presenter {
public:
    void Invalidate() {
        _inWindow = _offScreen = std::nullopt;
        _windowFrames.clear();
        _onShow.reset();
        _pictureFrame.reset();
        _under = {};
        _lastCuts.clear();
        _ages.clear();
        _quietAges.clear();
        _lastMarks.clear();
        _changingMuch = false;
        _stillSteps = 0;
        _preparedAtRest.reset();
        _showedMuch = true;
    }

    /// Counts the steps for which the recorded frame has stayed the same.
    void NoteStep() {
        const std::uint64_t fingerprint = recorder.Fingerprint();
        _stillSteps = std::exchange(_stillFingerprint, fingerprint) == fingerprint ? _stillSteps + 1 : 0;
    }

    /// Once a frame that drew little is drawn, a picture that has been decoded ahead of being drawn goes to the device.
    void SendAhead() {
        const std::int64_t drawn = pixelsRasterized - std::exchange(_pixelsSent, pixelsRasterized);
        if (drawn * SmallDamage <= WholeScreen().Area()) PerRun<TextureBudget>().SendOneAhead();
    }

    /// Whether a step at rest need record no frame: at rest, where the last frame recorded changed little or
    /// nothing, every other step is left out, since a small change would be shown only every other step anyway, and
    /// a large one, which is shown at once, is shown a step later. Counts the step as one that showed nothing.
    bool WaitsAtRest(bool input) {
        if (input || _showedMuch || _waited || _stepsSinceInput + 1 < RestingSteps) {
            _waited = false;
            return false;
        }
        _waited = true;
        ++_stepsSinceInput;
        ++_stepsSinceShown;
        return true;
    }

    void ShowIn(Platform::Window& window, bool input) {
        _showedMuch = false;
        _stepsSinceInput = input ? 0 : _stepsSinceInput + 1;
        ++_stepsSinceShown;
        const Rect surface = ToRect(window.Surface());
        if (std::exchange(_surface, surface) != surface) {
            _inWindow.reset();
            _windowFrames.clear();
            _onShow.reset();
        }
        const std::uint64_t fingerprint = recorder.Fingerprint();
        const Rect area = ToRect(window.Viewport());
        // Only a window that shows the logical screen pixel for pixel keeps its picture between frames.
        const bool kept = area.Size() == Vec2(Screen::Size());
        if (fingerprint == _inWindow) {
            if (kept && !recorder.UsesStencil()) PrepareAtRest(Device::Undecoded::Skip);
            return;
        }
        const bool complete = PrepareTextures();
        _framesWaited = complete ? 0 : _framesWaited + 1;
        if (!complete && _framesWaited <= LongestWaitForTextures) return;

        // Left out, the frame shown stays on show a little longer; the next frame is compared with it still.
        const float most = SlightestMove * Screen::Size().x / area.width;
        if (complete && _onShow && recorder.ChangesSince(_onShow->pictures).empty() &&
            Damage::MovedLess(_onShow->outline, recorder.Outline(), most)) {
            _inWindow = fingerprint;
            return;
        }
        const auto age = static_cast<std::size_t>(kept ? window.BackBufferAge() : 0);
        // Known before drawing: a picture that is decoded meanwhile may have been left out.
        Held drawn = AsDrawn(Device::Undecoded::Skip);
        std::vector<Damage::Box> damage{WholeScreen()};
        if (age == 1 && !_windowFrames.empty()) {
            // What moved only a little where nothing else is drawn stays as it is on show: the frame on show and the
            // back buffer are one.
            const Held& held = _windowFrames.front();
            damage = Damage::FindLeavingSlightMoves(held.frame, drawn.frame, WholeScreen(),
                                                    recorder.ChangesSince(held.pictures), most);
        } else if (age > 0 && age <= _windowFrames.size()) {
            damage = Changes(_windowFrames[age - 1]);
        }
        if (damage.empty()) {
            _inWindow = complete ? std::optional(fingerprint) : std::nullopt;
            return;
        }
        // At rest, what changes little waits for the next step but one.
        const bool little = Damage::AreaOf(damage) * SmallDamage <= WholeScreen().Area();
        if (_stepsSinceInput >= RestingSteps && _stepsSinceShown < RestingPeriod && little) return;

        // The window has no stencil buffer, since that would slow down all the frames that need none.
        const bool indirect = recorder.UsesStencil();
        if (indirect) UpdatePicture(Device::Undecoded::Skip);
        const std::optional<Place> from =
            kept && !indirect ? UnderLayer(damage, Device::Undecoded::Skip) : std::nullopt;
        auto& device = PerRun<Device>();
        device.SetTarget(nullptr);
        const bool whole = damage.front() == WholeScreen();
        if (whole && area != surface) device.Clear(surface, Color::Black);
        if (indirect) {
            DrawList copy;
            copy.Begin(area, area.Size());
            copy.AddQuad(MakeQuad(area), _picture);
            const std::vector<Rect> parts = Parts(damage, area);
            device.Draw(copy, area, Device::Undecoded::Wait, whole ? std::span<const Rect>() : parts);
        } else {
            DrawPasses(area, Device::Undecoded::Skip, damage, from);
        }
        const Vec2i origin(area.Min());
        std::vector<Platform::PixelRect> changed;
        if (!whole)
            std::ranges::transform(damage, std::back_inserter(changed),
                                   [&](auto& box) { return ToPixels(box, origin); });
        window.Present(changed);
        _stepsSinceShown = 0;
        _showedMuch = !little;
        _onShow = complete ? std::optional(OnShow{drawn.frame.outline, drawn.pictures}) : std::nullopt;

        if (kept) {
            _windowFrames.insert(_windowFrames.begin(), std::move(drawn));
            if (_windowFrames.size() > KeptFrames) _windowFrames.pop_back();
        }
        _inWindow = complete ? std::optional(fingerprint) : std::nullopt;
    }

    void DrawAsShown() {
        const std::uint64_t fingerprint = recorder.Fingerprint();
        if (fingerprint == _offScreen) return PrepareAtRest(Device::Undecoded::Skip);
        const bool complete = PrepareTextures();
        UpdatePicture(Device::Undecoded::Skip);
        _offScreen = complete ? std::optional(fingerprint) : std::nullopt;
    }

    const RenderTexture& Picture() {
        const std::uint64_t fingerprint = recorder.Fingerprint();
        if (fingerprint != _offScreen) {
            UpdatePicture(Device::Undecoded::Wait);
        } else {
            PrepareAtRest(Device::Undecoded::Wait);
        }
        _offScreen = fingerprint;
        return *_picture;
    }

    /// Draws every frame in full too, and logs an error where the two pictures differ.
    void CheckDamage(bool checked) { _checked = checked; }

    FrameRecorder recorder;
    std::int64_t framesRasterized = 0;
    std::int64_t pixelsRasterized = 0;
    std::int64_t framesOverUnderLayer = 0;
    int batchesBeneath = 0;

private:
    /// Of the window's back buffers, as many as may be in turn.
    static constexpr std::size_t KeptFrames = 3;
    /// A frame in which nothing moved by as much as this many of the window's pixels since the frame on show, and
    /// nothing else changed, isn't drawn: a slow movement, as of breathing, is shown in steps no larger.
    static constexpr float SlightestMove = 1;
    /// A second after the last touch or key, a frame that changes little, as where only an idle animation moves, is
    /// shown at most every other step: 30 times a second, which looks as smooth, for half the cost.
    static constexpr int RestingSteps = 60, RestingPeriod = 2;
    /// A frame that draws again at least a quarter of the screen starts from a picture of what lies beneath its
    /// changes, even where that is only a backdrop: one drawn enlarged costs more than a copy of its picture. Where
    /// less changes, the picture must hold more than a few batches.
    static constexpr std::int64_t LargeDamage = 4;
    static constexpr std::size_t FewestBatchesBeneath = 2;
    /// Where little changes, as where only an idle animation moves, the picture is made once the same has lain
    /// beneath for half a second, a band in each of a few frames that draw at most an eighth of the screen of their
    /// own, so that a scene at rest draws no more than what moves on it and no frame costs much more. Where nothing
    /// moves for as long, it is made of all beneath the last thing that hides much of the screen.
    static constexpr int SettledFrames = 30;
    /// Frames for which more must have lain still above what the picture holds before it is made again to hold that.
    static constexpr int DeepeningFrames = 2 * SettledFrames;
    static constexpr int MakingFrames = 8;
    static constexpr std::int64_t SmallDamage = 8;

    /// Answers whether all are decoded.
    bool PrepareTextures() const {
        bool ready = true;
        for (const auto& pass : recorder.Passes()) {
            for (const auto& batch : pass.list.Batches()) {
                if (batch.material) batch.material->Prepare();
                ready &= IsReady(batch);
            }
        }
        return ready;
    }

    static bool IsReady(const DrawList::Batch& batch) {
        return (!batch.texture || batch.texture->IsReady()) && (!batch.material || batch.material->IsReady());
    }

    /// What a picture holds: a frame, and the pictures of the textures that it showed.
    struct Held {
        Damage::Drawn frame;
        std::vector<FrameRecorder::Shown> pictures;
    };

    /// Where the recorded frame differs from one that a picture holds.
    std::vector<Damage::Box> Changes(const Held& held) const {
        return Damage::Find(held.frame.pieces, recorder.Pieces(), WholeScreen(), recorder.ChangesSince(held.pictures));
    }

    /// The frame as a picture holds it once drawn: a piece whose picture was left out because it wasn't decoded yet
    /// matches nothing, so that it is drawn once it is.
    Held AsDrawn(Device::Undecoded undecoded) const {
        const std::span<const Damage::Piece> pieces = recorder.Pieces();
        Held drawn{{{pieces.begin(), pieces.end()}, recorder.Outline()}, recorder.Pictures()};
        if (undecoded == Device::Undecoded::Wait) return drawn;
        const auto passes = recorder.Passes();
        const auto sources = recorder.Sources();
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const FrameRecorder::Source source = sources[index];
            if (source.batch == FrameRecorder::Source::None) continue;
            if (!IsReady(passes[source.pass].list.Batches()[source.batch])) {
                drawn.frame.pieces[index].fingerprint = drawn.frame.outline.looks[index] = Unshown;
            }
        }
        return drawn;
    }

    /// Brings the picture up to the recorded frame.
    void UpdatePicture(Device::Undecoded undecoded) {
        if (!_picture || _picture->Size() != Screen::Size()) {
            _picture = std::make_shared<RenderTexture>(Screen::Size(), TextureOptions{.opaque = true});
            _pictureFrame.reset();
        }
        const std::vector<Damage::Box> damage = _pictureFrame ? Changes(*_pictureFrame) : std::vector{WholeScreen()};
        _offScreen.reset();
        Held drawn = AsDrawn(undecoded);
        const bool whole = std::ranges::equal(drawn.frame.pieces, recorder.Pieces(), {}, &Damage::Piece::fingerprint,
                                              &Damage::Piece::fingerprint);
        if (!damage.empty()) {
            const std::optional<Place> from = UnderLayer(damage, undecoded);
            PerRun<Device>().SetTarget(_picture.get(), recorder.UsesStencil());
            DrawPasses(Rect::Between({0, 0}, Screen::Size()), undecoded, damage, from);
        }
        _pictureFrame = std::move(drawn);
        // A picture left out may be decoded by the time the frame is drawn again in full.
        if (_checked && whole) Check(undecoded);
    }

    /// The boxes in the pixels of a target whose `area` shows the logical screen.
    static std::vector<Rect> Parts(std::span<const Damage::Box> damage, Rect area) {
        const Vec2 scale = area.Size() / Vec2(Screen::Size());
        std::vector<Rect> parts;
        for (const Damage::Box& box : damage) {
            parts.push_back(Rect::Between(glm::floor(area.Min() + Vec2(box.min) * scale),
                                          glm::ceil(area.Min() + Vec2(box.max) * scale)));
        }
        return parts;
    }

    /// A place in the frame's drawing: a pass, among `Passes()`, and a batch of its list.
    struct Place {
        std::size_t pass = 0, batch = 0;
        bool operator==(const Place&) const = default;
    };
    /// A place where the drawing of a frame can begin over a picture of all that comes before it, which has this
    /// fingerprint.
    struct Cut {
        Place place;
        std::uint64_t before = 0;
        /// The pixels of the screen, at most, in which what lies before it changed since the last frame; and whether
        /// the batch just before it is drawn as it was.
        std::int64_t changed = 0;
        bool steady = true;
    };
    /// How a batch was drawn, and where on the screen: of the last frame, to tell which batches changed.
    struct Mark {
        Place place;
        std::uint64_t look = 0;
        Damage::Box box;
    };

    /// Before each batch that draws outside every mask: there, what lies beneath is the same whatever the stencil
    /// holds, and the stencil is as it was before the frame, since each mask is lowered again where it was raised. A
    /// batch is taken to have changed where it differs from the one at its place in the last frame.
    std::vector<Cut> Cuts() {
        std::vector<Cut> cuts;
        std::vector<Mark> marks;
        std::int64_t changed = 0;
        bool steady = true;
        Fingerprinter hash;
        std::vector<std::uint64_t> shapes;
        for (std::size_t index = 0; const auto& pass : recorder.Passes()) {
            const DrawList& list = pass.list;
            Fingerprinter start;
            start.Add(pass.area, pass.clear.value_or(Color::Clear), list.View(), list.Degrees(), list.CoversView());
            hash.Add(start.Value());
            // A mask's steps go with the batch after them.
            shapes.assign(list.Batches().size(), 0);
            std::uint64_t steps = 0;
            for (const DrawList::Piece& piece : list.Pieces()) {
                Fingerprinter shape;
                if (piece.batch == DrawList::Piece::NoBatch) {
                    shape.Add(steps, piece.shape);
                    steps = shape.Value();
                    continue;
                }
                shape.Add(shapes[piece.batch], steps, piece.shape);
                shapes[piece.batch] = shape.Value();
                steps = 0;
            }
            for (std::size_t batch = 0; batch < list.Batches().size(); ++batch) {
                const DrawList::Batch& drawn = list.Batches()[batch];
                if (drawn.stencil == DrawList::Stencil::Ignore) {
                    cuts.push_back({{index, batch}, hash.Value(), changed, steady});
                }
                hash.Add(drawn.Fingerprint(), shapes[batch]);
                Fingerprinter look;
                look.Add(start.Value(), drawn.Fingerprint(), shapes[batch]);
                const Mark mark{{index, batch}, look.Value(), OnScreen(pass, drawn.bounds)};
                const std::size_t at = marks.size();
                steady =
                    at < _lastMarks.size() && _lastMarks[at].place == mark.place && _lastMarks[at].look == mark.look;
                if (!steady)
                    changed += at < _lastMarks.size() ? mark.box.Union(_lastMarks[at].box).Area() : mark.box.Area();
                marks.push_back(mark);
            }
            ++index;
        }
        _lastMarks = std::move(marks);
        return cuts;
    }

    /// Whether all that is drawn before `end`, from `begin` on, can be drawn; and whether any of it needs the stencil.
    struct Readiness {
        bool ready = true, stencil = false;
    };
    Readiness ReadinessBetween(Place begin, Place end) const {
        Readiness readiness;
        const std::span<const FrameRecorder::Pass> passes = recorder.Passes();
        for (std::size_t index = begin.pass; index <= end.pass && index < passes.size(); ++index) {
            const std::vector<DrawList::Batch>& batches = passes[index].list.Batches();
            const std::size_t first = index == begin.pass ? begin.batch : 0;
            const std::size_t last = index == end.pass ? end.batch : batches.size();
            for (std::size_t batch = first; batch < last; ++batch) {
                readiness.ready &= IsReady(batches[batch]);
                readiness.stencil |= batches[batch].stencil != DrawList::Stencil::Ignore;
            }
        }
        return readiness;
    }

    static std::size_t SameBeginning(std::span<const Cut> cuts, std::span<const Cut> other) {
        std::size_t same = 0;
        while (same < cuts.size() && same < other.size() && cuts[same].place == other[same].place &&
               cuts[same].before == other[same].before) {
            ++same;
        }
        return same;
    }

    /// Of the last frame's cuts, how many have been the same for at least `frames` frames before it.
    std::size_t SameFor(int frames) const {
        return static_cast<std::size_t>(std::ranges::count_if(_ages, [&](int age) { return age >= frames; }));
    }

    /// Of the last frame's cuts, how many up to the last one before which little has changed in each of `frames`
    /// frames, and the batch just before which is as it was: what changes beneath it is drawn again into the picture
    /// where it changes. At least as many as have been the same.
    std::size_t SteadyFor(std::span<const Cut> cuts, int frames) const {
        std::size_t count = SameFor(frames);
        for (std::size_t index = count; index < cuts.size() && _quietAges[index] >= frames; ++index) {
            if (cuts[index].steady) count = index + 1;
        }
        return count;
    }

    /// The pieces of the frame that are drawn before `place`.
    std::span<const Damage::Piece> PiecesBefore(Place place) const {
        const std::span<const FrameRecorder::Source> sources = recorder.Sources();
        const auto after = std::ranges::find_if(sources, [&](const FrameRecorder::Source& source) {
            return source.pass != FrameRecorder::Source::None &&
                   (source.pass > place.pass ||
                    (source.pass == place.pass && source.batch != FrameRecorder::Source::None &&
                     source.batch >= place.batch));
        });
        return recorder.Pieces().first(static_cast<std::size_t>(after - sources.begin()));
    }

    /// The picture now holds what the frame draws before `cut`.
    void Hold(const Cut& cut) {
        const std::span<const Damage::Piece> pieces = PiecesBefore(cut.place);
        _under.cut = cut;
        _under.pieces.assign(pieces.begin(), pieces.end());
        _under.pictures = recorder.Pictures();
    }

    /// Where what the picture holds changed only a little, it is drawn again there. Answers whether the picture then
    /// holds what the frame draws before `cut`.
    bool Refresh(const Cut& cut, Device::Undecoded undecoded) {
        const std::vector<Damage::Box> boxes =
            Damage::Find(_under.pieces, PiecesBefore(cut.place), WholeScreen(), recorder.ChangesSince(_under.pictures));
        if (Damage::AreaOf(boxes) * SmallDamage > WholeScreen().Area()) return false;
        const Readiness readiness = ReadinessBetween({}, cut.place);
        if (!readiness.ready) return false;
        std::vector<Damage::Box> held;
        for (const Damage::Box& box : boxes) {
            if (const Damage::Box part = box.Intersection(_under.held); !part.IsEmpty()) held.push_back(part);
        }
        if (!held.empty()) {
            PerRun<Device>().SetTarget(_under.picture.get(), readiness.stencil);
            DrawPasses(Rect::Between({0, 0}, Screen::Size()), undecoded, held, std::nullopt, cut.place);
        }
        Hold(cut);
        return true;
    }

    /// Whether the picture holds all of each box.
    bool Holds(std::span<const Damage::Box> boxes) const {
        return std::ranges::all_of(boxes, [&](const Damage::Box& box) { return _under.held.Intersection(box) == box; });
    }

    /// Draws all before `cut` into the picture where it doesn't hold `box` yet; it then holds the rectangle around
    /// both. Answers whether all of that can be drawn.
    bool Widen(const Cut& cut, Damage::Box box, Device::Undecoded undecoded) {
        const Readiness readiness = ReadinessBetween({}, cut.place);
        if (!readiness.ready) return false;
        const Damage::Box was = _under.held, now = was.IsEmpty() ? box : was.Union(box);
        std::vector<Damage::Box> around{now};
        if (!was.IsEmpty()) {
            // Below it, above it, and on either side of it.
            around = {{now.min, {now.max.x, was.min.y}},
                      {{now.min.x, was.max.y}, now.max},
                      {{now.min.x, was.min.y}, {was.min.x, was.max.y}},
                      {{was.max.x, was.min.y}, {now.max.x, was.max.y}}};
            std::erase_if(around, [](const Damage::Box& part) { return part.IsEmpty(); });
        }
        if (!around.empty()) {
            PerRun<Device>().SetTarget(_under.picture.get(), readiness.stencil);
            DrawPasses(Rect::Between({0, 0}, Screen::Size()), undecoded, around, std::nullopt, cut.place);
        }
        _under.held = now;
        return true;
    }

    /// Where much of the screen is drawn again while what lies beneath stays as it was, as under a curtain that fades
    /// or confetti that falls, or where a scene at rest has only a little moving on it, all that lies beneath is drawn
    /// once into a picture, and each frame starts from the picture. Gives where the drawing begins after it, if at all.
    std::optional<Place> UnderLayer(std::span<const Damage::Box> damage, Device::Undecoded undecoded) {
        const std::int64_t area = Damage::AreaOf(damage), screen = WholeScreen().Area();
        const std::vector<Cut> cuts = Cuts();
        // A cut is the same as in the frame before when all before it is, so the ages fall from the first cut on.
        const std::size_t same = SameBeginning(cuts, _lastCuts);
        std::vector<int> ages(cuts.size(), 0);
        for (std::size_t index = 0; index < same; ++index) ages[index] = _ages[index] + 1;
        _lastCuts = cuts;
        _ages = std::move(ages);
        std::vector<int> quietAges(cuts.size(), 0);
        for (std::size_t index = 0; index < cuts.size() && cuts[index].changed * SmallDamage <= screen; ++index) {
            quietAges[index] = 1 + (index < _quietAges.size() ? _quietAges[index] : 0);
        }
        _quietAges = std::move(quietAges);

        const bool large = area * LargeDamage >= screen, going = std::exchange(_changingMuch, large);
        if (_under.picture && _under.picture->Size() != Screen::Size()) _under = {};
        const auto placed = std::ranges::find_if(cuts, [&](const Cut& cut) { return cut.place == _under.cut.place; });
        const bool held = !_under.held.IsEmpty() && placed != cuts.end();
        const Damage::Box bounds = std::accumulate(damage.begin(), damage.end(), damage.front(),
                                                   [](auto all, auto& box) { return all.Union(box); });
        // Where much changes, the longest beginning that has changed little in the last two frames: one that changes
        // every other frame would cost a picture each time. Making it draws all beneath over the rectangle around the
        // changes, which costs little more than this frame would anyway where the changes fill most of it; the picture
        // grows as the changes spread.
        std::size_t beneath = 0;
        if (large) {
            if (held && (placed->before == _under.cut.before || Refresh(*placed, undecoded))) {
                if (!Holds(damage) && !Widen(*placed, bounds, undecoded)) return std::nullopt;
                // A change of a single frame, as a page that is shown at once, gains nothing from a picture that holds
                // more, and would pay for it.
                if (!going) return _under.cut.place;
                return Extended(cuts, static_cast<std::size_t>(placed - cuts.begin()), undecoded);
            }
            // One that goes on: a picture made for a single frame costs it a copy.
            if (going && bounds.Area() <= 2 * area) beneath = SteadyFor(cuts, 2);
        } else {
            // One that holds less is kept, since it may be what the next curtain or page turn needs from its first
            // frame, unless more has lain still above it for a while: a picture of only the backdrop, kept from the
            // scene's entrance, would have all on it drawn again in each frame of an idle animation.
            const std::size_t deeper = SameFor(DeepeningFrames);
            const bool deepens =
                held && deeper > FewestBatchesBeneath && deeper > static_cast<std::size_t>(placed - cuts.begin()) + 1;
            if (held && placed->before == _under.cut.before && Holds(damage) && !deepens) return _under.cut.place;
            if (area * SmallDamage > screen) return std::nullopt;
            beneath = SameFor(SettledFrames);
        }
        // The picture would hold `beneath - 1` batches.
        if (beneath <= (large ? 1 : FewestBatchesBeneath)) return std::nullopt;
        const Cut& cut = cuts[beneath - 1];
        if (!ReadinessBetween({}, cut.place).ready) return std::nullopt;
        if (large) {
            StartPicture(cut);
            Widen(cut, bounds, undecoded);
            Hold(cut);
        } else {
            AddBand(cut, undecoded);
        }
        return Holds(damage) ? std::optional(cut.place) : std::nullopt;
    }

    /// Makes the picture ready to hold what the frame draws before `cut`. Answers whether it holds bands of that
    /// already, from the bottom of the screen up.
    bool StartPicture(const Cut& cut) {
        if (!_under.picture) {
            _under.picture = std::make_shared<RenderTexture>(
                Screen::Size(), TextureOptions{.filter = TextureFilter::Nearest, .opaque = true});
        }
        const bool banded = _under.cut.place == cut.place && _under.cut.before == cut.before &&
                            _under.held.min == Vec2i(0) && _under.held.max.x == Screen::Size().x;
        if (!banded) _under.held = {};
        return banded;
    }

    /// Where little changes the picture is made a band at a time from the bottom, so that no frame costs a whole
    /// screen more.
    void AddBand(const Cut& cut, Device::Undecoded undecoded) {
        const Vec2i size = Screen::Size();
        const int first = StartPicture(cut) ? _under.held.max.y : 0;
        const Damage::Box band{{0, first},
                               {size.x, std::min(size.y, first + (size.y + MakingFrames - 1) / MakingFrames)}};
        Widen(cut, band, undecoded);
        Hold(cut);
    }

    /// Where nothing has moved for half a second, all that lies beneath the last thing that hides a quarter of the
    /// screen or more, as a backdrop or a page, is drawn into the picture, a band in each step, unless it holds all of
    /// the screen beneath some place in this frame already. What then changes over much of the screen above that, as a
    /// page of other texts and pictures, is drawn over a copy of it from its first frame, rather than over all that
    /// lies beneath drawn again.
    void PrepareAtRest(Device::Undecoded undecoded) {
        if (_stillSteps < SettledFrames || _preparedAtRest == _stillFingerprint) return;
        if (_under.picture && _under.picture->Size() != Screen::Size()) _under = {};
        const std::vector<Cut> cuts = Cuts();
        const auto placed = std::ranges::find_if(cuts, [&](const Cut& cut) { return cut.place == _under.cut.place; });
        if (placed != cuts.end() && placed->before == _under.cut.before && _under.held == WholeScreen()) {
            _preparedAtRest = _stillFingerprint;
            return;
        }
        const std::int64_t screen = WholeScreen().Area();
        for (std::size_t index = cuts.size(); index-- > 1;) {
            // Each cut is just before a batch.
            const Place place = cuts[index - 1].place;
            const FrameRecorder::Pass& pass = recorder.Passes()[place.pass];
            if (OnScreen(pass, pass.list.Batches()[place.batch].hides).Area() * LargeDamage < screen) continue;
            if (!ReadinessBetween({}, cuts[index].place).ready) return;
            AddBand(cuts[index], undecoded);
            return;
        }
        _preparedAtRest = _stillFingerprint;
    }

    /// Where what lies beneath the picture's cut, at `held` among `cuts`, has lain still for long enough to be worth
    /// holding too, as a curtain that has faded in beneath falling confetti, it is drawn into the picture, which then
    /// holds all up to the cut where the last change begins. Gives the picture's cut.
    Place Extended(std::span<const Cut> cuts, std::size_t held, Device::Undecoded undecoded) {
        const std::size_t still = SteadyFor(cuts, 2);
        if (still <= held + 1) return _under.cut.place;
        const Cut& cut = cuts[still - 1];
        std::int64_t covered = 0;
        for (std::size_t index = held; index < still - 1; ++index) {
            const Place place = cuts[index].place;
            const FrameRecorder::Pass& pass = recorder.Passes()[place.pass];
            covered += OnScreen(pass, pass.list.Batches()[place.batch].bounds).Intersection(_under.held).Area();
        }
        const Readiness readiness = ReadinessBetween(cuts[held].place, cut.place);
        if (!readiness.ready || covered * LargeDamage < _under.held.Area()) return _under.cut.place;
        PerRun<Device>().SetTarget(_under.picture.get(), readiness.stencil);
        DrawPasses(Rect::Between({0, 0}, Screen::Size()), undecoded, std::array{_under.held}, cuts[held].place,
                   cut.place, Beneath::AsItIs);
        Hold(cut);
        return cut.place;
    }

    /// The pixels of the logical screen that a rectangle of a pass's view takes, as far as they are on it.
    static Damage::Box OnScreen(const FrameRecorder::Pass& pass, Rect rect) {
        const Rect view = pass.list.View();
        const Vec2 scale = pass.area.Size() / view.Size();
        const Rect pixels = Rect::Between(pass.area.Min() + (rect.Min() - view.Min()) * scale,
                                          pass.area.Min() + (rect.Max() - view.Min()) * scale);
        return Damage::Box::Around(pixels).Intersection(WholeScreen());
    }

    /// What the drawing begins from: the target cleared where nothing opaque covers it, the picture of all that lies
    /// beneath, or the target as it is, which holds that already.
    enum class Beneath { Cleared, Picture, AsItIs };

    /// Draws the passes inside the damaged boxes, from `from` on over the picture of all before it, or up to `to`.
    void DrawPasses(Rect screen, Device::Undecoded undecoded, std::span<const Damage::Box> damage,
                    std::optional<Place> from = std::nullopt, std::optional<Place> to = std::nullopt,
                    Beneath beneath = Beneath::Picture) {
        if (!from) beneath = Beneath::Cleared;
        auto& device = PerRun<Device>();
        // Pictures go to the device before anything is drawn: the software renderer's copy of one outlives the frame's
        // drawing, and made among it, it would hold the memory around it from being given back.
        for (const auto& pass : recorder.Passes()) {
            for (const auto& batch : pass.list.Batches()) device.CanDraw(batch, undecoded);
        }
        const Vec2 scale = screen.Size() / Vec2(Screen::Size());
        const std::vector<Rect> parts = Parts(damage, screen);
        if (beneath == Beneath::Picture) {
            // Not where what is drawn over the picture hides it, as a card or a page does.
            const FrameRecorder::Pass& over = recorder.Passes()[from->pass];
            const Rect area = Rect::Between(screen.Min() + glm::round(over.area.Min() * scale),
                                            screen.Min() + glm::round(over.area.Max() * scale));
            const bool inside = std::ranges::all_of(parts, [&](const Rect& part) {
                return part.x >= area.x && part.y >= area.y && part.Max().x <= area.Max().x &&
                       part.Max().y <= area.Max().y;
            });
            const std::vector<Rect> shown =
                inside ? device.Uncovered(over.list, area, parts, from->batch,
                                          to && to->pass == from->pass ? to->batch : SIZE_MAX, undecoded)
                       : parts;
            if (!shown.empty()) device.CopyInto(_under.picture, screen, shown);
        } else if (beneath == Beneath::Cleared && !recorder.CoversScreen()) {
            for (const Rect& part : parts) device.Clear(part, Color::Black);
        }
        std::vector<Rect> inPass;
        const std::span<const FrameRecorder::Pass> passes = recorder.Passes();
        for (std::size_t index = from ? from->pass : 0; index < passes.size(); ++index) {
            const FrameRecorder::Pass& pass = passes[index];
            const std::size_t first = from && from->pass == index ? from->batch : 0;
            const std::size_t end = to && to->pass == index ? to->batch : SIZE_MAX;
            if (to && (index > to->pass || end == 0)) break;
            const Rect area = Rect::Between(screen.Min() + glm::round(pass.area.Min() * scale),
                                            screen.Min() + glm::round(pass.area.Max() * scale));
            inPass.clear();
            for (const Rect& part : parts) {
                const Rect cut = Rect::Between(glm::max(part.Min(), area.Min()), glm::min(part.Max(), area.Max()));
                if (cut.width > 0 && cut.height > 0) inPass.push_back(cut);
            }
            if (inPass.empty()) continue;
            const bool covered = pass.list.CoversView();
            if (first == 0 &&
                (covered ? !device.CanDraw(pass.list.Batches().front(), undecoded) : pass.clear.has_value())) {
                for (const Rect& part : inPass) device.Clear(part, pass.clear.value_or(Color::Black));
            }
            device.Draw(pass.list, area, undecoded, inPass, first, end);
        }
        // The picture beneath is not a frame of its own.
        if (!to) ++framesRasterized;
        if (!to && beneath == Beneath::Picture) {
            ++framesOverUnderLayer;
            batchesBeneath = static_cast<int>(from->batch);
            for (std::size_t index = 0; index < from->pass; ++index) {
                batchesBeneath += static_cast<int>(passes[index].list.Batches().size());
            }
        }
        pixelsRasterized += Damage::AreaOf(damage);
    }

    /// Compares the picture with the frame drawn in full.
    void Check(Device::Undecoded undecoded) {
        auto& device = PerRun<Device>();
        if (!_reference || _reference->Size() != Screen::Size()) {
            _reference = std::make_shared<RenderTexture>(Screen::Size(), TextureOptions{.opaque = true});
        }
        const std::int64_t frames = framesRasterized, pixels = pixelsRasterized, over = framesOverUnderLayer;
        device.SetTarget(_reference.get(), recorder.UsesStencil());
        DrawPasses(Rect::Between({0, 0}, Screen::Size()), undecoded, std::array{WholeScreen()});
        framesRasterized = frames, pixelsRasterized = pixels, framesOverUnderLayer = over;
        const Pixels drawn = device.Read(*_picture, {0, 0}, Screen::Size());
        const Pixels whole = device.Read(*_reference, {0, 0}, Screen::Size());
        Damage::Box wrong;
        for (int y = 0; y < Screen::Size().y; ++y) {
            for (int x = 0; x < Screen::Size().x; ++x) {
                if (drawn.At(x, y) != whole.At(x, y)) wrong = wrong.Union({{x, y}, {x + 1, y + 1}});
            }
        }
        if (!wrong.IsEmpty()) {
            Log::Error("Drawing only what changed missed the pixels from {},{} to {},{} in frame {}", wrong.min.x,
                       wrong.min.y, wrong.max.x, wrong.max.y, framesRasterized);
            _pictureFrame.reset();
        }
    }

    static constexpr std::uint64_t Unshown = 0x5A17ED;

    std::optional<std::uint64_t> _inWindow, _offScreen;  ///< The fingerprints of the frames that they hold.
    Rect _surface;
    int _framesWaited = 0;
    int _stepsSinceInput = 0, _stepsSinceShown = 0;
    bool _showedMuch = false;      ///< The last frame recorded was shown, and drew much of the screen.
    bool _waited = false;          ///< The last step recorded no frame.
    std::int64_t _pixelsSent = 0;  ///< Rasterized up to the last step that could send a picture ahead.
    Asset<RenderTexture> _picture, _reference;
    /// The pieces of what the window's back buffers hold, from the last present back.
    std::vector<Held> _windowFrames;
    std::optional<Held> _pictureFrame;
    /// Where all lay in the frame on show in the window, and the pictures of the textures that it showed.
    struct OnShow {
        Damage::Outline outline;
        std::vector<FrameRecorder::Shown> pictures;
    };
    std::optional<OnShow> _onShow;
    bool _checked = false;
    /// The picture of what lies beneath the changes, and of the frame's drawing up to which place it holds.
    struct UnderLayerPicture {
        Asset<RenderTexture> picture;
        Cut cut;
        Damage::Box held;  ///< The part of the screen that it holds as yet.
        /// What it holds: the pieces drawn before the cut, and the pictures of the textures.
        std::vector<Damage::Piece> pieces;
        std::vector<FrameRecorder::Shown> pictures;
    };
    UnderLayerPicture _under;
    /// Of the last frame, and for how many frames before it each had been the same, or had changed little.
    std::vector<Cut> _lastCuts;
    std::vector<int> _ages, _quietAges;
    std::vector<Mark> _lastMarks;
    bool _changingMuch = false;  ///< The last frame drawn again at least a quarter of the screen.
    /// The frame recorded, and for how many steps before it the frame recorded was the same.
    std::uint64_t _stillFingerprint = 0;
    int _stillSteps = 0;
    /// The frame at rest for which the picture holds what it should, or is of no use.
    std::optional<std::uint64_t> _preparedAtRest;
};

}  // namespace

void Invalidate() { PerRun<Presenter>().Invalidate(); }

void RenderFrame(bool input) {
    RunGuarded("rendering", [input] {
        auto& presenter = PerRun<Presenter>();
        Platform::Window* window = Platform::Window::Current();
        if (window && presenter.WaitsAtRest(input)) {
            presenter.recorder.Skip();
        } else {
            presenter.recorder.Record();
            presenter.NoteStep();
            if (window) presenter.ShowIn(*window, input);
        }
        if (window) presenter.SendAhead();
        PerRun<TextureBudget>().Enforce();
    });
}

Pixels ReadScreen() { return ReadScreen(Rect::Between({0, 0}, Screen::Size())); }

Pixels ReadScreen(Rect part) {
    const Vec2i origin(part.Min());
    const Vec2i min = glm::clamp(origin, Vec2i(0), Screen::Size());
    const Vec2i max = glm::clamp(origin + Vec2i(part.Size()), min, Screen::Size());
    Pixels pixels = PerRun<Device>().Read(PerRun<Presenter>().Picture(), min, max - min);
    for (Color32& pixel : pixels.All()) pixel.a = 255;
    return pixels;
}

void CheckDamage(bool checked) { PerRun<Presenter>().CheckDamage(checked); }

void Rasterize() {
    auto& presenter = PerRun<Presenter>();
    presenter.DrawAsShown();
    presenter.SendAhead();
    PerRun<Device>().Finish();
}

void DrawMesh(const Mesh& mesh, const Mat4& toWorld, Asset<Material> material, std::string layer) {
    PerRun<Presenter>().recorder.Add({mesh, toWorld, std::move(material), std::move(layer)});
}

void Blit(const Asset<Texture>& source, RenderTexture& target, const Asset<Material>& material) {
    const auto* drawn = dynamic_cast<const RenderTexture*>(source.get());
    if (drawn != nullptr && !material && drawn->Size() == target.Size()) return PerRun<Device>().Copy(*drawn, target);
    const Rect whole = Rect::Between({0, 0}, target.Size());
    DrawList list;
    list.Begin(whole, whole.Size());
    list.AddQuad(MakeQuad(whole), source, material ? material : std::make_shared<Material>(nullptr, Blend::Replace));
    auto& device = PerRun<Device>();
    device.SetTarget(&target);
    device.Draw(list, whole);
}

void Clear(RenderTexture& target, Color color) {
    auto& device = PerRun<Device>();
    device.SetTarget(&target);
    device.Clear(Rect::Between({0, 0}, target.Size()), color);
}

Task<> Preload(Asset<Texture> texture) {
    if (!texture || Workers::IsLockStep()) co_return;
    texture->Prepare();
    while (!texture->IsReady()) co_await NextFrame();
    PerRun<Device>().CanDraw({.texture = texture}, Device::Undecoded::Wait);
}

Stats GetStats() {
    const auto& presenter = PerRun<Presenter>();
    Stats stats{.framesRasterized = presenter.framesRasterized,
                .pixelsRasterized = presenter.pixelsRasterized,
                .framesOverUnderLayer = presenter.framesOverUnderLayer,
                .batchesBeneath = presenter.batchesBeneath,
                .textureBytes = Device::TextureBytes(),
                .programs = Device::ProgramCount()};
    for (const auto& pass : presenter.recorder.Passes()) {
        stats.drawCalls += static_cast<int>(pass.list.Batches().size());
        stats.triangles += static_cast<int>(pass.list.Geometry().triangles.size() / 3);
    }
    return stats;
}

}  // namespace Morwick::Graphics
