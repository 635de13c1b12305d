#pragma once

#include "books/page_flipper.h"
#include "runtime/tween/tween.h"

namespace Morwick::Books {

/// Lets the closed book grow, slide to the middle and open; after the story, closes it and ends the game.
class BookAnimation final : public Component {
public:
    static void Describe(Type<BookAnimation>& type);

    void BookAppearAnimation();
    void BookOpenAnimation();
    void BookCloseAnimation();

    Event<> BookOpened;
    Event<> BookClosed;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override { BookAppearAnimation(); }
    void OnDisabled() override { StopAnimations(); }

    void OnBookOpen();
    Step Close();
    void StopAnimations();

    Handle<Foliant> _foliant;
    Handle<AutoFlip> _bookFlipper;
    Handle<PageFlipper> _pageFlipper;
    Handle<RectTransform> _rect;
    Handle<RectTransform> _bookRightBackground;  ///< The boards: behind the right half until the book is open.
    Handle<SceneObject> _leftPageShadow;
    float _bookHorizontalPosition = -375;
    float _scaleDuration = 0.5F;
    float _moveDuration = 0.5F;
    float _startDelay = 0.2F;
    float _endDelay = 1;  ///< Before each turn of the closing.

    float _closedBackgroundOffset = 0;
    Sequence _animationSequence;
    Step _closing;
};

/// Keeps the child from closing the cover again, and from turning the sheets after the story.
class BookFlippablePagesSetter final : public Component {
public:
    static void Describe(Type<BookFlippablePagesSetter>& type);

private:
    void OnStart() override;

    Handle<Foliant> _foliant;
};

}  // namespace Morwick::Books
