#pragma once

namespace game {

enum class FlyCoinType {
    单个, // single: credits its amount on arrival
    多个, // one of a burst: only for show
};

}
