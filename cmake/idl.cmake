# Compiles interface definitions with Wine's widl. MinGW's own widl ships without oaidl.idl.

find_program(WIDL NAMES widl-stable widl REQUIRED DOC "Interface compiler (Debian package wine64-tools)")
find_path(WIDL_INCLUDE_DIR oaidl.idl REQUIRED NO_CMAKE_FIND_ROOT_PATH
    PATHS /usr/include/wine/wine/windows /usr/include/wine/windows
    DOC "Folder of oaidl.idl (Debian package libwine-dev)")
find_path(WIDL_TYPELIB_DIR stdole2.tlb REQUIRED NO_CMAKE_FIND_ROOT_PATH
    PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows
    DOC "Folder of stdole2.tlb (Debian package libwine)")

# quorlix_compile_idl(<idl> <output> <widl option>...) makes one file in the current binary folder.
function(quorlix_compile_idl idl output)
    cmake_path(ABSOLUTE_PATH idl)
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${WIDL}" --win64 -I "${WIDL_INCLUDE_DIR}" -I "${PROJECT_SOURCE_DIR}" -L "${WIDL_TYPELIB_DIR}"
            ${ARGN} -o "${output}" "${idl}"
        DEPENDS "${idl}"
        VERBATIM)
endfunction()
