// A library with neither of the module entry points.
extern "C" __declspec(dllexport) void SomethingElse() {}
