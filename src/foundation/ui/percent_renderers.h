#pragma once

#include "foundation/ui/capabilities.h"
#include "runtime/scene/component.h"

namespace Morwick {

class Image;

/// Work whose progress can be shown.
struct IPercentNotifier {
    virtual ~IPercentNotifier() = default;

    Event<float> OnRemainingPercentageChanged;  ///< From 0 to 1.
    Event<> OnCompleted;
};

/// Shows a notifier's progress, and clears itself when that completes or when it is disabled.
class BasePercentRenderer : public Component {
public:
    static void Describe(Type<BasePercentRenderer>& type);

    virtual void Clear() {}

protected:
    virtual void UpdateProgress(float percentageValue) = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override { Clear(); }

    Handle<IPercentNotifier> _percentNotifier;
};

/// As a partly filled image.
class PercentImageRenderer final : public BasePercentRenderer {
public:
    static void Describe(Type<PercentImageRenderer>& type);

    void Clear() override;

private:
    void UpdateProgress(float percentageValue) override;

    Handle<Image> _percentageImage;
};

/// As a text such as "42%", rounded down.
class PercentTextRenderer final : public BasePercentRenderer {
public:
    static void Describe(Type<PercentTextRenderer>& type);

    void Clear() override;

private:
    void UpdateProgress(float percentageValue) override;

    Handle<IText> _percentageText;
};

}  // namespace Morwick
