#include "app/ContentCheck.h"

namespace app {

void CheckContent(engine::AssetSource& /*assets*/, const std::function<void(const std::string&)>& /*report*/)
{
}

}
