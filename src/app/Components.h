#pragma once

// The list of components, a file to a layer.
namespace app {

void RegisterDeviceComponents();
void RegisterFrameworkComponents();
void RegisterGameComponents();
void RegisterSdkComponents();
void RegisterScreenComponents();

}
