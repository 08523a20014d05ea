# The kinds of target that the project is made of.

# The sample catalogue is the same for every preset.
set(HELVARD_SAMPLE_DIR "${PROJECT_SOURCE_DIR}/build/sample")
# Runs a command on an X server of its own.
set(HELVARD_WITH_DISPLAY "${PROJECT_SOURCE_DIR}/scripts/with-display")

# helvard_glob(<variable> <folder> <pattern>...): the files below the folder that match.
function(helvard_glob variable folder)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    list(TRANSFORM ARGN PREPEND "${folder}/" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# helvard_library(<name> FOLDER <folder> [QML_MODULE <uri>] [DEPENDS <target>...])
#
# The static library helvard_<name>, of every source below the folder but main.cpp. Its QML files and QML_ELEMENT
# classes form the QML module, whatever sub-folder they are in. Its shaders are packed as :/shaders/<file name>.
function(helvard_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;QML_MODULE" "DEPENDS")
    set(target helvard_${name})

    helvard_glob(sources ${arg_FOLDER} *.h *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources} "${PROJECT_SOURCE_DIR}/cmake/Precompiled.h")
    target_link_libraries(${target} PUBLIC helvard_base ${arg_DEPENDS})
    target_precompile_headers(${target} REUSE_FROM helvard_base)

    # By itself moc runs again only when a file that it knows has changed, and so would overlook a new header.
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")

    helvard_glob(shaders ${arg_FOLDER} *.glsl *.vert *.frag)
    if(shaders)
        _helvard_alias_by_file_name(${shaders})
        qt_add_resources(${target} ${name}_shaders PREFIX /shaders FILES ${shaders})
    endif()

    if(arg_QML_MODULE)
        _helvard_qml_module(${target} ${arg_FOLDER} ${arg_QML_MODULE})
    endif()
endfunction()

# helvard_program(<name> <source>... DEPENDS <target>...): an executable in bin/.
function(helvard_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE helvard_base ${arg_DEPENDS})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    if(HELVARD_SANITIZE)
        target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/LeakChecking.cpp")
    endif()
endfunction()

function(_helvard_alias_by_file_name)
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
endfunction()

function(_helvard_qml_module target folder uri)
    helvard_glob(qml_files ${folder} *.qml)
    _helvard_alias_by_file_name(${qml_files})
    foreach(file IN LISTS qml_files)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # Qt's generated type registration includes each header by its bare name.
    helvard_glob(header_folders ${folder} *.h)
    list(TRANSFORM header_folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES header_folders)
    string(REPLACE "." "/" module_path ${uri})
    qt_add_qml_module(${target}
        URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml/${module_path}"
        DEPENDENCIES QtQuick QML_FILES ${qml_files} NO_CACHEGEN NO_LINT NO_PLUGIN)
    string(TOLOWER ${target} registration)
    set_property(SOURCE "${CMAKE_CURRENT_BINARY_DIR}/${registration}_qmltyperegistrations.cpp"
        APPEND PROPERTY INCLUDE_DIRECTORIES ${header_folders})

    # Nothing refers to the registration, so the linker has to be told to keep it.
    string(REPLACE "." "_" function "qml_register_types_${uri}")
    string(LENGTH ${function} length)
    target_link_options(${target} INTERFACE "LINKER:--undefined=_Z${length}${function}v")
endfunction()
