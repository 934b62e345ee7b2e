#pragma once

#include "app/App.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "support/ContentDirectory.h"
#include "support/Finger.h"
#include "support/TestEngine.h"
#include "support/Yaml.h"

#include <gtest/gtest.h>

namespace support {

// A screen of 1080 by 1920 that holds the nodes written in the test, with the kit and the fonts but no game.
class TestCanvas : public Finger {
public:
    explicit TestCanvas(const std::string& children) : root(Build(children)) {}

    void Step(int frames = 1) override { test.Step(frames); }

    template <class T>
    T& Get(std::string_view path)
    {
        return root.At(path).Get<T>();
    }

    TestEngine test{{.contentDirectory = ContentDirectory()}};
    engine::Node& root;

private:
    static engine::Node& Build(const std::string& children)
    {
        app::RegisterComponents();
        const engine::Data screen = Yaml("{Canvas: {}, children: {" + children + "}}");
        return engine::Template(screen, engine::Assets::Current()).Instantiate();
    }
};

}
