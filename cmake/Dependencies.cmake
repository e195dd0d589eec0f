# Header-only libraries come from Debian. em++ must not see /usr/include as a
# whole (glibc headers would shadow its own libc), so the web build reaches
# them through a folder of symlinks made here.
set(TUBER_THIRD_PARTY_INCLUDE "${CMAKE_BINARY_DIR}/third_party_include")
file(MAKE_DIRECTORY "${TUBER_THIRD_PARTY_INCLUDE}")
foreach(lib fmt fast_float nlohmann CLI)
  if(EXISTS "/usr/include/${lib}" AND NOT EXISTS "${TUBER_THIRD_PARTY_INCLUDE}/${lib}")
    file(CREATE_LINK "/usr/include/${lib}" "${TUBER_THIRD_PARTY_INCLUDE}/${lib}" SYMBOLIC)
  endif()
endforeach()

add_library(tuber_third_party INTERFACE)
target_include_directories(tuber_third_party SYSTEM INTERFACE "${TUBER_THIRD_PARTY_INCLUDE}")
# The game formats no long double: leaving fmt's support for it out keeps a
# soft-float printf path out of the web module.
target_compile_definitions(tuber_third_party INTERFACE FMT_HEADER_ONLY FMT_STATIC_THOUSANDS_SEPARATOR=',' FMT_USE_LONG_DOUBLE=0)

if(EMSCRIPTEN)
  # GoogleTest from Debian's source package, compiled for wasm.
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  find_package(SQLite3 REQUIRED)
  find_package(Threads REQUIRED)
endif()
