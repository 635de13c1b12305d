#pragma once

#include <memory>

namespace Morwick {

/// Shows what a presenter has prepared.
template <class T>
struct IView {
    virtual ~IView() = default;
    virtual void Show(const T& viewModel) = 0;
};

/// Takes the outcome of a use case.
template <class T>
struct IPresenter {
    virtual ~IPresenter() = default;
    virtual void Present(const T& outputData) = 0;
};

/// The input of a use case, which says where its outcome goes.
template <class T>
struct IInputUseCaseData {
    virtual ~IInputUseCaseData() = default;
    virtual const std::shared_ptr<IPresenter<T>>& Presenter() const = 0;
};

template <class T>
struct IUseCase {
    virtual ~IUseCase() = default;
    virtual void Execute(const IInputUseCaseData<T>& inputUseCaseData) = 0;
};

/// The input of a use case that needs nothing but a presenter.
template <class T>
class InputUseCaseData : public IInputUseCaseData<T> {
public:
    explicit InputUseCaseData(std::shared_ptr<IPresenter<T>> presenter) : _presenter(std::move(presenter)) {}

    const std::shared_ptr<IPresenter<T>>& Presenter() const override { return _presenter; }

private:
    std::shared_ptr<IPresenter<T>> _presenter;
};

}  // namespace Morwick
