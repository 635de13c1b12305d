/*
 * Plays the two kinds of story, books and rhymes. Both begin with ListenAndTapAWord, which leaves
 * auto play paused, so that the pages then turn by the player's own drags. Progress is read from
 * the word that is marked in a page's text. At the end auto play is switched on again and carries
 * the story to "Complete".
 */
#include <algorithm>

#include "books/foliant.h"
#include "books/narration.h"
#include "drive/games.h"
#include "foundation/ui/linear_scroll.h"
#include "runtime/ui/canvas.h"

namespace Morwick::Drive {

namespace {

using Books::PageVoxline;

constexpr float StoryPatience = 90;

/// The index of the word that is marked in a text; -1 when there is none.
int MarkedWord(Label& text) {
    const std::vector<WordRange>& words = text.Words();
    // A word counts as marked when its first glyph has a colour of its own.
    const auto marked =
        std::ranges::find_if(words, [&](WordRange word) { return text.Glyphs()[word.first].color.has_value(); });
    return marked == words.end() ? -1 : static_cast<int>(marked - words.begin());
}

Label& TextOf(int page) { return *Scenes::Find<PageVoxline>()->Texts().at(page); }

void WaitForWord(Driver& driver, int page, int word) {
    // The text is looked up anew at each check, and the numbers are captured by value.
    driver.WaitUntil(fmt::format("word {} of page {}", word, page), [=] { return MarkedWord(TextOf(page)) == word; });
}

/// Pauses auto play, hears the first page out, and has it read again from its third word.
void ListenAndTapAWord(Driver& driver) {
    const auto& voxline = driver.WaitFor<PageVoxline>();
    WaitForWord(driver, 0, 1);
    driver.Tap("Pause");
    driver.WaitUntil("the end of the first page", [&] { return voxline.IsPlaying() == false; });

    Label& text = TextOf(0);
    const Glyph& letter = text.Glyphs()[text.Words().at(2).first];
    // The middle of the word's first letter, 10 units above the baseline, so that the tap lands on
    // the glyph.
    const Vec3 point = text.Object().ToWorld({(letter.left + letter.right) / 2, letter.baseline + 10, 0});
    driver.Tap(Canvases::WorldToScreen(text.Object(), point));
    Require(MarkedWord(text) == 2, "The tapped word isn't being read");
}

void PlayBook(const Playthrough& play) {
    Driver& driver = play.driver;
    ListenAndTapAWord(driver);
    const auto& book = driver.WaitFor<Books::Foliant>();
    const SceneObject& panel = book.BookPanel->Object();
    // Turns a point in the panel's own coordinates into a screen point, so the drags below fit any
    // window size.
    const auto onBook = [&](float x, float y) { return Canvases::WorldToScreen(panel, panel.ToWorld({x, y, 0})); };

    driver.Drag(onBook(710, -400), onBook(400, -330));
    driver.Wait(0.5F);
    Require(book.CurrentPaper() == 1, "A page that was let go early didn't fall back");

    // The finger stays down from x = 710 past 60 to -500, so the middle is marked with the page
    // half turned.
    driver.Press(onBook(710, -400));
    driver.MoveTo(onBook(60, -250), 30);
    play.markMiddle();
    driver.MoveTo(onBook(-500, -380), 20);
    driver.Release();
    // The index counts texts: the turned paper leads to text 2 if all pages have one, else to text
    // 1.
    WaitForWord(driver, book.allPagesHaveText ? 2 : 1, 0);

    driver.Tap("Play");
    driver.WaitForObject("Complete", StoryPatience);
    driver.WaitUntil("the book to close",
                     [&] { return book.CurrentPaper() == book.PaperCount() && !book.IsTurning(); });
}

void PlayRhyme(const Playthrough& play) {
    Driver& driver = play.driver;
    ListenAndTapAWord(driver);

    // There is nothing before the first page, so it comes back.
    driver.Drag(Spot::InWorld({-3, 1}), Spot::InWorld({2, 1}));
    // The third word was being read before, so word 0 shows that the page began afresh.
    WaitForWord(driver, 0, 0);

    driver.Fling(Spot::InWorld({1, 1}), Spot::InWorld({-1, 1}));
    WaitForWord(driver, 1, 3);
    Require(driver.WaitFor<ScrollSnapBehaviour>().GetCenterContentId() == 1, "The page being read isn't in the middle");
    play.markMiddle();

    driver.Tap("Play");
    driver.Tap(driver.WaitForObject("Complete", StoryPatience));
}

const Player bookPlayer({"BookData"}, PlayBook);
const Player rhymePlayer({"NurseryRhymeData"}, PlayRhyme);

}  // namespace

}  // namespace Morwick::Drive
