#include "games/letter_puzzle/renders.h"

#include "support/scene_test.h"

namespace Morwick::LetterPuzzle {
namespace {

using TextRenderableTest = SceneTest;

TEST_F(TextRenderableTest, ShowsTheTextThatWasPassedOnOnlyWhenItRendersItself) {
    LoadObjects(R"([{
        "name": "Word",
        "components": [{"Label": {"text": "old"}},
                       {"LetterPuzzle.TextRenderable": {"_textComponent": "."}},
                       {"LetterPuzzle.TextMaterialRenderable": {"_textRender": "."}}]}])");
    const SceneObject& object = At("Word");
    object.Get<TextMaterialRenderable>().Init("new");
    object.Get<TextMaterialRenderable>().Render();
    EXPECT_EQ(object.Get<Label>().Text(), "old");
    object.Get<TextRenderable>().Render();
    EXPECT_EQ(object.Get<Label>().Text(), "new");
}

}  // namespace
}  // namespace Morwick::LetterPuzzle
