object Form1: TForm
  Caption = 'Colección' + #39'<item>'
  Tags = [akLeft, akTop]
  Items = <
    item
      Name = 'Uno'
      Data = {
        0A0B0C0D}
      Inner = <
        item
          Name = 'Dentro'
        end>
    end
    item [1]
      Name = 'D''os'
      Lines = (
        'end'
        ')')
      Size = -1.5E+3
    end>
  object Panel1: TPanel
    Left = 0
  end
end
