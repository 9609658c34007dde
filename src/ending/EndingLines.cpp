/*
 * Holds the ending's text as a fixed table that the typewriter reads by index, from 0 upwards. The
 * order of the entries is the order on screen, and a line's length also sets its time there: one
 * frame for each character, then the hold. The last line has 15 characters, so it shows for 15 +
 * 39 = 54 frames before the next load ends the program.
 */
#include "ending/EndingLines.h"

namespace ending {

// The dots are the half-width "･" (U+FF65); "！", "？", "（" and "）" are full-width; the
// blanks are ASCII spaces except the one ideographic space in line 0.
const std::array<QString, kEndingLineCount>& EndingLines() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. An entry added or removed needs kEndingLineCount changed with it: too many entries do
    // not compile, and too few leave empty lines at the end.
    static const std::array<QString, kEndingLineCount> lines{
        QStringLiteral("「ついにやった･･･ 　ついにやったんだ･･･  復讐を果たしたんだ･･･"), // 0
        QStringLiteral(
            "「ふふふ･･････   ふはははははは！   憎たらしい国をやっつけたんだ･･･････"), // 1
        QStringLiteral(
            "こうしてあなたは復讐を無事果たすことが出来たのでした････          ん？"), // 2
        QStringLiteral("お嬢様「あなたはこの地球を救ってくれたのですね････   "
                       "今まで、勘違いしてましたわ･･･"),                                  // 3
        QStringLiteral("単純人間「ほう･･･  そうだったのか････  その資金稼ぎのために･･･"), // 4
        QStringLiteral("企業戦士「どうりで我々より強いわけだ･･･"),                        // 5
        QStringLiteral("ヤーさん「われの根性に俺らは度肝を抜かれたわい！！"),             // 6
        QStringLiteral("男の中の男「お前こそ、真の男の中の男の中の男だあーーー！！"),     // 7
        QStringLiteral("ゾンビ「ただ、食われに来たんじゃなかったんだなー"),               // 8
        QStringLiteral(
            "体育会系少女「あなたって･････    実は男らしいのねー････    ステキだわ･･･"), // 9
        QStringLiteral("チャネラー「ううう･････ まさか恐怖の大王をやっつけるとは････"),  // 10
        QStringLiteral(
            "合体スラ「ゲボゲボップ ゲボゲボー（素晴らしいわねー、あなたの勇気･･･ の意味）"), // 11
        QStringLiteral("くノ一「我々をあなたの弟子にさせてくださらぬか？  "
                       "お主が気に入ってしまったようだ･･･"),                       // 12
        QStringLiteral("こじら「ギャオーン！（エクセレーーーーーント！ の意味）"), // 13
        QStringLiteral("「･････待ってくれよ････  ちょ････ちょっと･･･    "),        // 14
        QStringLiteral("でも待てよ････   ここでヒーローになるのも悪くないな･･･"),  // 15
        QStringLiteral("「はっはっはっは！！   ばれたらしかたがないなあ！ "),      // 16
        QStringLiteral("･･･････････とまあ、円満に解決したそうな･･････"),           // 17
        // Our own credit line.
        QStringLiteral("制作：ヴェルダ開発室　　遊んでくれて、ありがとう！！"), // 18
        QStringLiteral("     THE  END！！"),                                    // 19
    };
    return lines;
}

} // namespace ending
