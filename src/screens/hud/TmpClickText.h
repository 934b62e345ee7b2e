/*
 * Opens the address from its scene fields when the label is clicked; the text shown and the
 * address are separate fields, and both are required.
 */
#pragma once

#include "engine/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "screens/Prelude.h"

namespace screens {

// A label that is a link.
class TmpClickText final : public Control {
public:
    void ReadFields(Fields& fields) override
    {
        fields.Need("text", text);
        fields.Need("url", url);
    }

private:
    void OnPointerClick() override { Application::OpenUrl(url); }

    Ref<Text> text;
    std::string url;
};

}
