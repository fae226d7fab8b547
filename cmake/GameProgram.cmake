# game_program(<Name> <logic library>): a game's program, its main.cpp linked against the
# library of its logic, installed like every game. The two graphics-processor hints that
# main.cpp defines are put into the program's dynamic symbol table, where the drivers of
# machines with two graphics processors look for them.
function(game_program name logic)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${logic} project_options)
    target_link_options(${name} PRIVATE
        LINKER:--export-dynamic-symbol=NvOptimusEnablement
        LINKER:--export-dynamic-symbol=AmdPowerXpressRequestHighPerformance)
    install_game(${name})
endfunction()
