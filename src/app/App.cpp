#include "app/App.h"

#include "app/Components.h"

namespace app {

void RegisterComponents()
{
    RegisterDeviceComponents();
    RegisterFrameworkComponents();
    RegisterGameComponents();
    RegisterSdkComponents();
    RegisterScreenComponents();
}

void Launch(Flavour /*flavour*/)
{
    RegisterComponents();
}

}
