/*
 * Names the sheet files and groups them into one list per scene or chain of scenes. EventManager
 * loads a list in order, and GetSheet looks up an actor's imageNo in the result, so a sheet's
 * position is its number. Inserting, removing or reordering an entry therefore renumbers the ones
 * after it for each scene that uses the list, including chained scenes that receive the textures
 * without a list of their own. Appending at the end leaves the existing numbers alone.
 */
#pragma once

#include <array>
#include <string_view>

// The sheets that scenes draw their actors from; an actor names its sheet by its place in the list. A chain of scenes
// shares the list that its first scene loads.
namespace dolgaran::npc_images {

// Fits Npc01Cells, the figure at rest. Npc00, ready to fight, is cut by the player's cells
// instead.
inline constexpr std::string_view Tentaro = "Image/npc/npccharactor01";
inline constexpr std::string_view Mei = "Image/npc/npccharactor02";
inline constexpr std::string_view Master = "Image/npc/npccharactor03";
inline constexpr std::string_view Koharu = "Image/npc/npccharactor04";
inline constexpr std::string_view Gon = "Image/npc/npccharactor05";
// One sheet for four kinds, Npc02, Npc04, Npc07 and Npc09, so actors of all four can give the same
// number.
inline constexpr std::string_view TenYearsAgo = "Image/npc/npccharactor06";
inline constexpr std::string_view Katai = "Image/npc/npccharactor07";
inline constexpr std::string_view Reika = "Image/npc/npccharactor08";
inline constexpr std::string_view Otonashi = "Image/npc/npccharactor09";
inline constexpr std::string_view Inukai = "Image/npc/npccharactor10";
inline constexpr std::string_view Riders = "Image/npc/npccharactor11";
inline constexpr std::string_view Wall = "Image/npc/npcwall";
inline constexpr std::string_view Counter = "Image/npc/npccaffe";
inline constexpr std::string_view Delinquent1 = "Image/main/enemycharacter0101";
inline constexpr std::string_view Delinquent2 = "Image/main/enemycharacter0102";
// The bosses' file numbers differ from those of their cells: this sheet goes with Enemy1001Cells,
// which Npc22 uses.
inline constexpr std::string_view Ikari = "Image/main/enemycharacter0105";
inline constexpr std::string_view Tsubaki = "Image/main/enemycharacter0106";
inline constexpr std::string_view Biker1 = "Image/main/enemycharacter0201";
inline constexpr std::string_view Biker2 = "Image/main/enemycharacter0202";
inline constexpr std::string_view Tobi = "Image/main/enemycharacter0206";
inline constexpr std::string_view Daruma = "Image/main/enemycharacter0207";
inline constexpr std::string_view Gangster1 = "Image/main/enemycharacter0301";
inline constexpr std::string_view Gangster2 = "Image/main/enemycharacter0302";
inline constexpr std::string_view Kaido = "Image/main/enemycharacter0305";
inline constexpr std::string_view Guard1 = "Image/main/enemycharacter0401";
inline constexpr std::string_view Guard2 = "Image/main/enemycharacter0402";
inline constexpr std::string_view Guard3 = "Image/main/enemycharacter0403";
inline constexpr std::string_view Kocho = "Image/main/enemycharacter0404";
inline constexpr std::string_view Todoroki = "Image/main/enemycharacter0405";
inline constexpr std::string_view Tentei = "Image/main/enemycharacter0406";

// Mei stands at 1 here, which puts Master at 2 and Koharu at 3, one later than in the ClearStage
// lists that have them.
inline constexpr std::array EventOp{Tentaro, Mei,   Master,    Koharu,    Gon,    TenYearsAgo,
                                    Katai,   Kaido, Gangster1, Gangster2, Counter};
inline constexpr std::array StartStage1{Tentaro, Delinquent1, Delinquent2};
// A copy of the list above, so a change to StartStage1 renumbers the scenes of both.
inline constexpr std::array StartStage2 = StartStage1;
inline constexpr std::array StartStage3{Tentaro};
inline constexpr std::array StartStage4{Tentaro, Biker1, Biker2};
inline constexpr std::array StartStage5{Tentaro, Tobi, Gangster1, Gangster2};
inline constexpr std::array StartStage6{Tentaro, Tsubaki, Daruma, Tobi, Guard1};
// Has no Tentaro, so 0 is Guard1 here, while Guard1 is 4 in StartStage6.
inline constexpr std::array MiddleStage6{Guard1, Guard2, Guard3, Kocho, Todoroki, Tsubaki, Daruma, Tobi};
// The same first four as StartStage6, so those numbers agree between the two.
inline constexpr std::array StartStage7{Tentaro, Tsubaki, Daruma, Tobi};
inline constexpr std::array StartStage8{Tentaro, Gangster1, Gangster2};
inline constexpr std::array StartStage9{Tentaro, Inukai, Daruma, Guard1, Riders};
// From here to ClearStage8, Tentaro, Master and Koharu are 0, 1 and 2. The later places vary:
// Tsubaki is 4 in ClearStage2 but 5 in ClearStage3.
inline constexpr std::array ClearStage1{Tentaro, Master, Koharu, Delinquent1, Delinquent2, Ikari, Counter};
inline constexpr std::array ClearStage2{Tentaro, Master, Koharu, Ikari, Tsubaki, Biker1, Counter};
inline constexpr std::array ClearStage3{Tentaro, Master, Koharu, Tobi, Biker1, Tsubaki, Counter};
inline constexpr std::array ClearStage4{Tentaro, Master, Koharu, Daruma, Counter};
// Counter comes last, so its number follows the list's length: 13 here, 4 in ClearStage4 and 3 in
// Common.
inline constexpr std::array ClearStage5{Tentaro, Master, Koharu,  Daruma, Kaido,    Gangster1, Gangster2,
                                        Tobi,    Riders, Tsubaki, Kocho,  Todoroki, Reika,     Counter};
inline constexpr std::array ClearStage6{Tentaro,  Master,  Koharu, Reika, Kocho,
                                        Todoroki, Tsubaki, Daruma, Tobi,  Counter};
inline constexpr std::array ClearStage7{Tentaro, Master, Koharu, Reika, Otonashi, Tsubaki,
                                        Daruma,  Tobi,   Ikari,  Wall,  Inukai,   Counter};
inline constexpr std::array ClearStage8{Tentaro, Master, Koharu, Mei, Guard1, Tsubaki, Gon, Counter};
// Without Master and Koharu, 1 and 2 are Tentei and Daruma here.
inline constexpr std::array ClearStage9{Tentaro, Tentei, Daruma, Tsubaki, Gon, TenYearsAgo};
inline constexpr std::array Common{Tentaro, Master, Koharu, Counter};

}  // namespace dolgaran::npc_images
