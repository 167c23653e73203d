#pragma once

#include <stdexcept>
#include <utility>
#include <variant>

// The result of every server call: a failure on the left or a value on the right.
template <typename L>
struct Left {
    L value;
    explicit Left(L v) : value(std::move(v)) {}
};

template <typename R>
struct Right {
    R value;
    explicit Right(R v) : value(std::move(v)) {}
};

inline constexpr const char* kEitherIllegalLeft =
    "Illegal use. You should check isLeft() before calling ";
inline constexpr const char* kEitherIllegalRight =
    "Illegal use. You should check isRight() before calling";
// Only Left and Right exist in this type system, so this text can only be raised by a
// variant that was moved from; kept so every failure text of the type is in one place.
inline constexpr const char* kEitherInvalidKind = "The ether should be heir Left or Right.";

template <typename L, typename R>
class Either {
public:
    template <typename L2>
        requires std::is_constructible_v<L, L2&&>
    Either(Left<L2> left) : value_(std::in_place_index<0>, L(std::move(left.value))) {}

    template <typename R2>
        requires std::is_constructible_v<R, R2&&>
    Either(Right<R2> right) : value_(std::in_place_index<1>, R(std::move(right.value))) {}

    bool isLeft() const { return value_.index() == 0; }
    bool isRight() const { return value_.index() == 1; }

    const L& left() const {
        if (!isLeft()) throw std::logic_error(kEitherIllegalLeft);
        return std::get<0>(value_);
    }
    const R& right() const {
        if (!isRight()) throw std::logic_error(kEitherIllegalRight);
        return std::get<1>(value_);
    }
    R& right() {
        if (!isRight()) throw std::logic_error(kEitherIllegalRight);
        return std::get<1>(value_);
    }

    template <typename OnLeft, typename OnRight>
    auto fold(OnLeft&& onLeft, OnRight&& onRight) const {
        if (isLeft()) return onLeft(std::get<0>(value_));
        return onRight(std::get<1>(value_));
    }

    // Keeps the failure, converts the value.
    template <typename F>
    auto map(F&& f) const -> Either<L, decltype(f(std::declval<const R&>()))> {
        using R2 = decltype(f(std::declval<const R&>()));
        if (isLeft()) return Left<L>(std::get<0>(value_));
        return Right<R2>(f(std::get<1>(value_)));
    }

    bool operator==(const Either&) const = default;

private:
    std::variant<L, R> value_;
};
