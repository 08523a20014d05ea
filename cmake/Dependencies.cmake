# Every library comes from a system package; scripts/setup lists them.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Network OpenGL Qml Quick Multimedia Sensors Svg)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
foreach(library assimp libzip apriltag re2 cpp-httplib libpng)
    pkg_check_modules(${library} REQUIRED IMPORTED_TARGET GLOBAL ${library})
endforeach()

if(HELVARD_BUILD_TESTS)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    find_package(GTest CONFIG REQUIRED)
    find_package(benchmark REQUIRED)
    find_package(OpenSSL REQUIRED)
endif()
