#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "support/ContentDirectory.h"
#include "support/Finger.h"
#include "support/TestEngine.h"
#include "support/Yaml.h"

#include <gtest/gtest.h>

namespace engine {

// A screen of 1080 by 1920 that holds the nodes written in the test, with the kit and the fonts but no game.
class TestCanvas : public support::Finger {
public:
    explicit TestCanvas(const std::string& children)
        : root(Template(support::Yaml("{Canvas: {}, children: {" + children + "}}"), Assets::Current()).Instantiate())
    {
    }

    void Step(int frames = 1) override { test.Step(frames); }

    template <class T>
    T& Get(std::string_view path)
    {
        return root.At(path).Get<T>();
    }

    support::TestEngine test{{.contentDirectory = support::ContentDirectory()}};
    Node& root;
};

}
