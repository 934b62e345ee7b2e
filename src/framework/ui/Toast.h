#pragma once

#include "framework/util/MonoSingleton.h"

namespace framework {

// A short message. Its template's animation shows it, fades it and calls Recycle.
class Toast final : public Component {
public:
    void Show(std::string_view msg);
    void Recycle();

    void ListHandlers(Handlers& handlers) override;
};

// Stands in the interface, where the toasts become its children.
class ToastManager final : public MonoSingleton<ToastManager> {
public:
    // The text is shown as it is, so translate it first.
    static void ShowToast(std::string_view text);

    // Readies a toast of this text for the renderer, so that it is shown at once.
    static void Foresee(std::string_view text);
};

}
