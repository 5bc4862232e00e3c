#pragma once
// Each service kind has one instance, reached through its own Get() and replaced with Use();
// this ends them all, their threads first, before the program's static objects go.

namespace services {

void StopServices();

}  // namespace services
