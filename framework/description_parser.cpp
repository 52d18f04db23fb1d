#include "framework/description.h"

#include "framework/sysutils.h"

#include <charconv>

namespace fw {

namespace {

// Deep enough for any real form, shallow enough that hostile input cannot
// exhaust the stack.
constexpr int MaxNesting = 32;

// ASCII only: the description must not read differently under another locale.
bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

struct Token {
    enum class Kind { Word, Integer, String, Symbol, End };
    Kind kind = Kind::End;
    std::string text;
    std::string spelling;
    int line = 1;
};

class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    Token Next()
    {
        SkipBlanks();
        Token token;
        token.line = line_;
        if (pos_ >= text_.size())
            return token;
        std::size_t start = pos_;
        char c = text_[pos_];
        if (isAsciiLetter(c) || c == '_') {
            while (pos_ < text_.size() && IsWordChar(text_[pos_]))
                ++pos_;
            token.kind = Token::Kind::Word;
        } else if (isAsciiDigit(c) || c == '-' || c == '+') {
            ++pos_;
            while (pos_ < text_.size() && IsWordChar(text_[pos_]))
                ++pos_;
            token.kind = Token::Kind::Integer;
        } else if (c == '\'') {
            token.kind = Token::Kind::String;
            token.text = ReadString(token.line);
        } else {
            ++pos_;
            token.kind = Token::Kind::Symbol;
        }
        token.spelling = std::string(text_.substr(start, pos_ - start));
        if (token.kind != Token::Kind::String)
            token.text = token.spelling;
        return token;
    }

private:
    static bool IsWordChar(char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_' || c == '.'; }

    void SkipBlanks()
    {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '\n')
                ++line_;
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                break;
            ++pos_;
        }
    }

    // 'It''s' holds one quote; a string ends on its own line.
    std::string ReadString(int line)
    {
        std::string out;
        ++pos_;
        while (true) {
            if (pos_ >= text_.size() || text_[pos_] == '\n')
                DescriptionFault(line, "unterminated string", "");
            char c = text_[pos_++];
            if (c == '\'') {
                if (pos_ < text_.size() && text_[pos_] == '\'') {
                    out += '\'';
                    ++pos_;
                    continue;
                }
                return out;
            }
            out += c;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

class Parser {
public:
    explicit Parser(std::string_view text) : lexer_(text) { Advance(); }

    ObjectNode ParseRoot()
    {
        if (current_.kind == Token::Kind::End)
            DescriptionFault(current_.line, "the description is empty", "");
        ObjectNode root = ParseObject(0);
        if (current_.kind != Token::Kind::End)
            DescriptionFault(current_.line, "text after the last 'end'", current_.spelling);
        return root;
    }

private:
    void Advance() { current_ = lexer_.Next(); }

    bool IsWord(std::string_view word) const { return current_.kind == Token::Kind::Word && current_.text == word; }

    Token Expect(Token::Kind kind, std::string_view what)
    {
        if (current_.kind != kind) {
            if (current_.kind == Token::Kind::End)
                DescriptionFault(current_.line, std::string(what) + " expected before the end of the text", "");
            DescriptionFault(current_.line, std::string(what) + " expected", current_.spelling);
        }
        Token token = current_;
        Advance();
        return token;
    }

    void ExpectSymbol(char symbol)
    {
        Token token = Expect(Token::Kind::Symbol, std::string("'") + symbol + "'");
        if (token.text.size() != 1 || token.text[0] != symbol)
            DescriptionFault(token.line, std::string("'") + symbol + "' expected", token.spelling);
    }

    ObjectNode ParseObject(int depth)
    {
        if (depth >= MaxNesting)
            DescriptionFault(current_.line, "objects nested too deeply", current_.spelling);
        if (!IsWord("object"))
            DescriptionFault(current_.line, "'object' expected", current_.spelling);
        ObjectNode node;
        node.line = current_.line;
        Advance();
        node.name = Expect(Token::Kind::Word, "a component name").text;
        ExpectSymbol(':');
        node.className = Expect(Token::Kind::Word, "a class name").text;
        while (!IsWord("end")) {
            if (current_.kind == Token::Kind::End)
                DescriptionFault(current_.line, "'end' of " + node.name + " expected before the end of the text", "");
            if (IsWord("object")) {
                node.children.push_back(ParseObject(depth + 1));
                continue;
            }
            node.properties.push_back(ParseProperty());
        }
        Advance();
        return node;
    }

    PropertyNode ParseProperty()
    {
        PropertyNode property;
        property.name = Expect(Token::Kind::Word, "a property name").text;
        ExpectSymbol('=');
        property.value = ParseValue();
        return property;
    }

    PropertyValue ParseValue()
    {
        PropertyValue value;
        value.line = current_.line;
        value.spelling = current_.spelling;
        switch (current_.kind) {
        case Token::Kind::Integer: {
            const std::string& s = current_.text;
            const char* first = s.data() + (s[0] == '+' ? 1 : 0);
            auto [end, error] = std::from_chars(first, s.data() + s.size(), value.integer);
            if (error != std::errc() || end != s.data() + s.size())
                DescriptionFault(current_.line, "malformed number", s);
            value.kind = PropertyValue::Kind::Integer;
            Advance();
            return value;
        }
        case Token::Kind::String:
            value.kind = PropertyValue::Kind::String;
            value.text = current_.text;
            Advance();
            return value;
        case Token::Kind::Word:
            if (current_.text == "end" || current_.text == "object")
                DescriptionFault(current_.line, "a value expected", current_.spelling);
            value.kind = PropertyValue::Kind::Identifier;
            value.text = current_.text;
            Advance();
            return value;
        case Token::Kind::Symbol:
            if (current_.text == "[")
                return ParseSet(value);
            DescriptionFault(current_.line, "malformed value", current_.spelling);
        case Token::Kind::End: break;
        }
        DescriptionFault(current_.line, "a value expected before the end of the text", "");
    }

    PropertyValue ParseSet(PropertyValue value)
    {
        value.kind = PropertyValue::Kind::Set;
        Advance();
        while (!(current_.kind == Token::Kind::Symbol && current_.text == "]")) {
            if (!value.items.empty())
                ExpectSymbol(',');
            value.items.push_back(Expect(Token::Kind::Word, "a set member").text);
        }
        value.spelling = "[...]";
        Advance();
        return value;
    }

    Lexer lexer_;
    Token current_;
};

}

void DescriptionFault(int line, std::string_view what, std::string_view word)
{
    std::string message = "Window description, line " + std::to_string(line) + ": " + std::string(what);
    if (!word.empty())
        message += ": " + std::string(word);
    // The word itself may be what code page 950 cannot hold.
    throw Exception(AnsiString::FromUtf8Lossy(message));
}

ObjectNode ParseDescription(std::string_view text)
{
    return Parser(text).ParseRoot();
}

}
