# Run by CPack once it has made the .deb (CPACK_POST_BUILD_SCRIPTS): takes out the postinst and postrm
# that do nothing but run ldconfig, and makes the package again with dpkg-deb. A maintainer script that
# does anything more stops the build, so that a script someone adds on purpose is never dropped.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(tree "${deb}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)

    set(dropped "")
    foreach(script postinst postrm)
        set(path "${tree}/DEBIAN/${script}")
        if(NOT EXISTS "${path}")
            continue()
        endif()
        file(STRINGS "${path}" lines)
        list(FILTER lines EXCLUDE REGEX [[^(#!/bin/sh|set -e|if \[ "\$1" = "[a-z]+" \]; then|[	 ]*ldconfig|fi|[	 ]*)$]])
        if(lines)
            message(FATAL_ERROR "${script} does more than run ldconfig: ${lines}")
        endif()
        file(REMOVE "${path}")
        list(APPEND dropped ${script})
    endforeach()

    if(dropped)
        execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}" "${deb}"
            OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
        message(STATUS "Dropped the ldconfig calls (${dropped}) from ${deb}")
    endif()
    file(REMOVE_RECURSE "${tree}")
endforeach()
