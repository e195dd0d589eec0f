#pragma once
// A component's class name without its namespaces, read from the compiler's
// type name ("N2tt15ObjectBehaviourE" → "ObjectBehaviour"). Reading only the
// plain forms keeps the C++ demangler, a twentieth of the web module, out of
// the build.

#include <string>

namespace tt::platform {

// The last name of a class type's mangled name: a plain name ("3Foo") or a
// nested one ("N2tt2ns3FooE"). Any other form (a template, a local class)
// comes back as it was given.
std::string ShortTypeName(const char* mangled);

}  // namespace tt::platform
