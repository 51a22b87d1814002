# Installs a small program folder twice, with the user's changes in between.

function(install_folder)
    execute_process(COMMAND ${CMAKE_COMMAND} -DPROGRAM_DIR=${SCRATCH}/built -DCMAKE_INSTALL_PREFIX=${SCRATCH}/user
                            -P ${CMAKE_CURRENT_LIST_DIR}/../cmake/InstallProgramFolder.cmake
                    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(ship version)
    foreach(name untouched changed lost catalogue/Images/removed)
        file(WRITE ${SCRATCH}/built/${name} ${version})
    endforeach()
endfunction()

function(expect name wanted)
    set(found absent)
    if(EXISTS ${SCRATCH}/user/${name})
        file(READ ${SCRATCH}/user/${name} found)
    endif()
    if(NOT found STREQUAL wanted)
        message(SEND_ERROR "${name} is '${found}', not '${wanted}'")
    endif()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
ship(old)
install_folder()

file(WRITE ${SCRATCH}/user/changed mine)
file(WRITE ${SCRATCH}/user/made mine)
file(REMOVE ${SCRATCH}/user/lost ${SCRATCH}/user/catalogue/Images/removed)
ship(new)
file(WRITE ${SCRATCH}/built/made new)
install_folder()
install_folder()

expect(untouched new)
expect(changed mine)
expect(made mine)
expect(lost new)
expect(catalogue/Images/removed absent)
